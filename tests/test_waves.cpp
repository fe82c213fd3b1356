// Waves on the real main field: the adventure button, the wave's timeline, the clock and its tick.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "state/hero_levels.h"
#include "test_mining_world.h"

namespace frog::fieldtest {
namespace {

using namespace kind;

class Waves : public FieldTest {
 protected:
  double Touch() { return testing::ValueOf(First(ob_adventure), "touch"); }
  // Starts a wave from the choice, as a player does.
  void StartWave() {
    Tap(ob_adventure);
    Tap(ob_manychoice);
  }
};

TEST_F(Waves, TheAdventureButtonsTapCounterOpensClosesAndIsNotResetByAChoice) {
  Tap(ob_adventure);
  EXPECT_EQ(Count(ob_manychoice), 1);
  EXPECT_EQ(Count(ob_bosschoice), 1);
  EXPECT_EQ(Touch(), 1);
  Tap(ob_adventure);
  EXPECT_EQ(Count(ob_manychoice) + Count(ob_bosschoice), 0) << "the second tap closes both";
  EXPECT_EQ(Touch(), 0);

  Tap(ob_adventure);
  Tap(ob_manychoice);  // using a choice leaves the count at 1
  EXPECT_EQ(Touch(), 1);
  EXPECT_EQ(Count(ob_bosschoice), 0);
  Frames(30);
  EXPECT_EQ(Count(ob_manychoice), 0) << "a used choice goes 30 frames later";
  Tap(ob_adventure);  // makes both and closes them in the same touch
  EXPECT_EQ(Count(ob_manychoice) + Count(ob_bosschoice), 0);
  Tap(ob_adventure);
  EXPECT_EQ(Count(ob_manychoice), 1);
}

TEST_F(Waves, AtTutorialStageTwoNeitherChoiceDoesAnything) {
  gs.tutorial = tutorial::kWave;
  Tap(ob_adventure);
  Tap(ob_manychoice);
  Tap(ob_bosschoice);
  Frames(40);
  EXPECT_EQ(Count(ob_manychoice), 1);
  EXPECT_EQ(Count(ob_bosschoice), 1);
  EXPECT_EQ(Count(ob_manychoicesys), 0);
  EXPECT_EQ(gs.manying, 0);
}

TEST_F(Waves, TheTimelineFromTheFirstSpawnToTheFiftyNinthTick) {
  Tap(ob_adventure);
  Sounds();
  PressOn(ob_manychoice);
  Frames(1);  // the wave is made in this frame's touch phase
  Release();
  EXPECT_EQ(gs.manying, 1);
  EXPECT_EQ(Count(ob_manychoicesys), 1);
  EXPECT_EQ(Count(ob_startback), 1);
  EXPECT_EQ(Count(ob_manyingalarm), 1);
  EXPECT_EQ(Count(ob_bosschoice), 0);
  EXPECT_EQ(SoundCount("adventure"), 1);

  int first = 0;
  std::vector<int> gaps;
  int last = 0, frame = 0;
  std::set<rt::InstId> seen;
  while (gs.manying == 1 && frame < 59 * 30 + 5) {
    Frames(1);
    ++frame;
    int fresh = 0;
    for (const rt::Instance* fly : world_.List(ob_flyz)) fresh += seen.insert(fly->id()).second;
    if (fresh > 0) {
      EXPECT_EQ(fresh, 1) << "one fly a spawn at level 0";
      if (!first) first = frame;
      else gaps.push_back(frame - last);
      last = frame;
    }
    if (frame == 9 * 30) {
      const auto texts = TextsSaying("00:50");
      ASSERT_EQ(texts.size(), 1u);
      EXPECT_EQ(texts[0].font, "f_manychoice");
      EXPECT_EQ(texts[0].color, rt::kWhite);
      EXPECT_DOUBLE_EQ(texts[0].x, 600);
      EXPECT_DOUBLE_EQ(texts[0].y, 128);
      EXPECT_EQ(TextsSaying("남은시간").size(), 1u);
    }
    if (frame == 50 * 30) {
      EXPECT_EQ(TextsSaying("00:9").size(), 1u) << "no leading zero";
    }
  }
  EXPECT_EQ(frame, 59 * 30) << "the 59th tick ends it";
  EXPECT_GE(first, 13);
  EXPECT_LE(first, 20);
  for (int g : gaps) {
    EXPECT_GE(g, 15);
    EXPECT_LE(g, 25);
  }
  EXPECT_EQ(gs.manysecond, 59);
  EXPECT_EQ(Count(ob_manychoicesys), 0);
  EXPECT_EQ(Count(ob_manyingendalarm), 1);
  EXPECT_GT(Count(ob_flyz), 0) << "the end does not clear the monsters";
  for (const rt::Instance* m : world_.List(ob_flyz)) {
    EXPECT_GE(m->y, 330 - 60);  // spawned in [330, 455], walking down towards 445
  }
}

TEST_F(Waves, AtTheTopLevelEachSpawnBringsBothMiceEachAtItsOwnPoint) {
  gs.uplevel = 9;
  StartWave();
  Frames(25);
  ASSERT_EQ(Count(ob_mouse23), 1);
  ASSERT_EQ(Count(ob_mouse24), 1);
  EXPECT_NE(First(ob_mouse23)->y, First(ob_mouse24)->y);
  gs.uplevel = 12;  // outside the levels: the wave goes on and spawns nothing
  const int before = Count(ob_anymonster);
  Frames(100);
  EXPECT_EQ(Count(ob_anymonster), before);
  EXPECT_EQ(gs.manying, 1);
}

TEST_F(Waves, ATapDuringAWaveMakesNoSecondWaveAndRestartsTheChoicesLinger) {
  StartWave();
  Frames(20);
  Tap(ob_manychoice);
  EXPECT_EQ(Count(ob_manychoicesys), 1);
  EXPECT_EQ(Count(ob_startback), 1) << "no second flash";
  EXPECT_EQ(Count(ob_manyingalarm), 2);
  Frames(28);
  EXPECT_EQ(Count(ob_manychoice), 1) << "the second tap restarted its 30 frames";
  Frames(2);
  EXPECT_EQ(Count(ob_manychoice), 0);
}

TEST_F(Waves, AWaveSurvivesLeavingTheFieldAndResumesAtTheNextTick) {
  StartWave();
  Frames(90);
  gs.manysecond = 40;
  world_.GotoRoom(kRoomSet);
  Frames(2);
  EXPECT_EQ(gs.manying, 1);
  world_.GotoRoom(kRoomKorea);
  Frames(1);  // the field opens when this frame is done
  Frames(29);
  EXPECT_EQ(Count(ob_manychoicesys), 0);
  Frames(1);
  EXPECT_EQ(Count(ob_manychoicesys), 1) << "re-made by the clock in the 30th frame the field is shown";
  EXPECT_EQ(gs.manysecond, 40);
}

TEST_F(Waves, TwoWavesAtOnceEndTheWaveAtTheNextTick) {
  world_.Create(ob_manychoicesys, 0, 0);
  world_.Create(ob_manychoicesys, 0, 0);
  Frames(30);
  EXPECT_EQ(Count(ob_manychoicesys), 0);
  EXPECT_EQ(gs.manying, 0);
  EXPECT_GE(Count(ob_manyingendalarm), 1);
}

class Clock : public FieldTest {};

TEST_F(Clock, TheTickCountsPlayTimeAndSongAndPutsUpTheIncome) {
  struct Case {
    const char* name;
    double uplevel, levelupboss, frogsinglevel, frogsing, sound;
    int sleep_items;  // the fifth one made croaks, as a sleep item does
    double play, song;  // after one tick
    bool text;
  } cases[] = {
      {"croaking: counts", 0, 0, 0, 10, 0, 5, 1, 1, false},
      {"sound off: no croak, no song", 0, 0, 0, 10, 1, 5, 1, 0, false},
      {"awake frogs do not sing", 0, 0, 0, 10, 0, 4, 1, 0, true},
      {"song at its cap", 0, 0, 0, 60, 0, 5, 1, 0, false},
      {"last song level", 0, 0, 6, 10, 0, 5, 1, 0, false},
      {"hero at 9: no play time", 9, 0, 0, 10, 0, 0, 0, 0, true},
      {"level 8 boss beaten", 8, 9, 0, 10, 0, 0, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Frames(61);  // the croak of the case before is over and forgotten
    gs = GameState{};
    gs.tutorial = tutorial::kFinished;
    gs.uplevel = c.uplevel;
    gs.levelupboss = c.levelupboss;
    gs.frogsinglevel = c.frogsinglevel;
    gs.frogsing = c.frogsing;
    gs.sound = c.sound;
    Enter();
    for (int i = 0; i < c.sleep_items; ++i) world_.Create(ob_frogsleep, 300, 400);
    world_.RemoveAll(ob_frogmoneytext);
    const GameState before = gs;
    Frames(29);
    EXPECT_EQ(gs.heroachive, before.heroachive);
    Frames(1);
    EXPECT_EQ(gs.heroachive - before.heroachive, c.play);
    EXPECT_EQ(gs.frogsing - before.frogsing, c.song);
    EXPECT_EQ(Count(ob_frogmoneytext), c.text ? 1 : 0);
  }
}

// The croak (14 frames) sounds at every leaf drop (every 60 frames) while five sleep items lie, and the
// drop may come before or after the tick in a frame: the song still grows by one every second.
TEST_F(Clock, FrogSongGrowsOnceASecondWhileTheSleepingFrogsCroak) {
  struct Case {
    const char* name;
    bool clock_after_dropper;
    int dropper_late;  // frames between the clock's start and the dropper's
    double sound;
    double song;  // after 60 seconds
  } cases[] = {
      {"the room's order: the clock ticks before the drop", false, 0, 0, 60},
      {"the clock after the dropper", true, 0, 0, 60},
      {"drops half a second off the ticks", false, 15, 0, 60},
      {"sound off: the frogs make no croak", false, 0, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gs = GameState{};
    gs.tutorial = 77;
    gs.frogsinglevel = 1;
    gs.frogsing = 0;
    gs.sound = c.sound;
    Enter();
    for (int i = 0; i < 5; ++i) world_.Create(ob_frogsleep, 300 + 40 * i, 470);
    Frames(c.dropper_late);
    world_.Create(ob_leafsys, 0, 0);
    if (c.clock_after_dropper) {
      world_.RemoveAll(ob_mineral);
      world_.Create(ob_mineral, 280, 514);
    }
    Frames(60);  // the sleep items' own croak is long past
    const double start = gs.frogsing;
    Frames(1800);
    EXPECT_EQ(gs.frogsing - start, c.song);
    if (c.sound == 1) continue;
    // Gathered below five, the frogs wake at the next leaf and stop singing within two seconds.
    world_.RemoveAll(ob_frogsleep);
    Frames(60);
    const double awake = gs.frogsing;
    EXPECT_LE(awake - start - c.song, 2);
    Frames(600);
    EXPECT_EQ(gs.frogsing, awake);
  }
}

TEST_F(Clock, TheIncomeTextSumsTheFrogsAtEveryDrawing) {
  world_.RemoveAll(ob_frogmoneytext);
  Frames(30);
  Frames(1);
  ASSERT_EQ(Count(ob_frogmoneytext), 1);
  EXPECT_EQ(TextsSaying("0원").size(), 1u);
  world_.Create(ob_frog, 60, 470);
  world_.Create(ob_frog2, 60, 470);
  world_.Create(ob_frog3, 60, 470);
  world_.Create(ob_frog5, 60, 470);
  Frames(1);
  const auto texts = TextsSaying("8550원");  // 150 + 400 + 1000 + 7000
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].color, rt::kBlack);
  gs.dancetime = 1;
  Frames(1);
  ASSERT_EQ(TextsSaying("8550원").size(), 1u);
  EXPECT_EQ(TextsSaying("8550원")[0].color, rt::kYellow);
  const rt::InstId text = First(ob_frogmoneytext)->id();
  Frames(26);  // made in frame 30, it rises in frames 30..59 and goes in frame 60, its 31st
  EXPECT_NE(world_.Get(text), nullptr);
  Frames(1);
  EXPECT_EQ(world_.Get(text), nullptr);
}

}  // namespace
}  // namespace frog::fieldtest
