// The monster book's pages and the seven achievements.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "book/achievement_tables.h"
#include "game_world.h"

namespace frog {
namespace {

using namespace kind;

// Drives the book as a player does: Open enters it on the boss page, ToAchievements turns the
// page, and taps on the cards claim rewards. The tests set the record's counters directly, then
// compare the record, the cards, the sounds and the drawn texts. Positions are measured from
// ob_buysys, so it must be in the room.
class Book : public testing::GameTest {
 protected:
  // Enters the room anew even when already there, which brings back the boss page. The frame gives
  // the texts a drawing to be read from, and the sounds so far are dropped.
  void Open() {
    world_.EnterRoomNow(kRoomBook);
    Frames(1);
    Sounds();
  }
  // Call it from the boss page only, as the same tap turns the achievements back. A failed ASSERT
  // here leaves just this helper, not the test.
  void ToAchievements() {
    Tap(ob_book);
    ASSERT_EQ(Count(ob_killer), 1);
  }
  double AnchorX() const { return First(ob_buysys)->x; }
  double AnchorY() const { return First(ob_buysys)->y; }
  // The text drawn at the card's offset on a line, and its colour.
  std::pair<std::string, rt::Color> Line(double dx, double dy) const {
    for (const rt::TextCmd& t : Texts()) {
      if (std::abs(t.x - (AnchorX() + dx)) < 1e-6 && std::abs(t.y - (AnchorY() + dy)) < 1e-6) return {t.text, t.color};
    }
    // No such text gives an empty string in black, which the tests use to show that nothing is
    // drawn there.
    return {"", rt::kBlack};
  }
};

TEST_F(Book, OneTouchTurnsToTheAchievementsInTheSameFrameAndASecondBringsFreshBossCards) {
  Open();
  EXPECT_EQ(Count(ob_anybosscard), 10);
  EXPECT_EQ(Count(ob_anyachievement), 0);
  // The id is kept, not the pointer, because the card is gone once the page turns.
  const rt::InstId old_card = First(ob_bossmage)->id();
  PressOn(ob_book);
  Frames(1);
  Release();
  // The release is only queued here, so these checks see the page after the press alone.
  EXPECT_EQ(Count(ob_anybosscard), 0);
  EXPECT_EQ(Count(ob_anyachievement), 7);
  EXPECT_EQ(Count(ob_prepare222) + Count(ob_prepare333) + Count(ob_prepare111), 3);
  EXPECT_EQ(First(ob_prepare111)->x, 554);
  EXPECT_EQ(First(ob_prepare111)->y, 108);
  EXPECT_DOUBLE_EQ(First(ob_killer)->x, AnchorX() + 265) << "on its slot at once";
  Frames(1);
  Tap(ob_book);
  EXPECT_EQ(Count(ob_anyachievement), 0);
  ASSERT_EQ(Count(ob_bossmage), 1);
  EXPECT_NE(First(ob_bossmage)->id(), old_card);
  // The book always opens on the boss page.
  Tap(ob_book);
  Open();
  EXPECT_EQ(Count(ob_anybosscard), 10);
}

TEST_F(Book, BossCardsShowTheBossToFightLockedOnesAndBeatenOnes) {
  gs.uplevel = 0;
  gs.levelupboss = 0;
  Open();
  // Frame 0 is the boss to fight, 1 a locked one and 2 a beaten one. With one boss beaten, the
  // mushroom goes from 0 to 2 and the warrior from 1 to 0.
  EXPECT_EQ(First(ob_bossmushroom)->frame(), 0);
  for (rt::KindId k : {ob_bosswarrior, ob_bosswarrior2, ob_bossbowman}) EXPECT_EQ(First(k)->frame(), 1);
  gs.levelupboss = 1;
  gs.uplevel = 1;
  Open();
  EXPECT_EQ(First(ob_bossmushroom)->frame(), 2);
  EXPECT_EQ(First(ob_bosswarrior)->frame(), 0);
  EXPECT_DOUBLE_EQ(First(ob_bosswarrior2)->x, AnchorX() + 2579);
}

TEST_F(Book, EveryAchievementPaysAtItsGoalAndNotBelow) {
  // `set` puts the record at or below the goal, and `counter_after` is what a claim leaves. Kills
  // and merges keep the surplus: 250 kills less the goal of 100 leave 150, and 31 merges less 30
  // leave 1.
  const struct {
    const char* name;
    rt::KindId card;
    void (*set)(bool met);
    double GameState::*reward;
    double amount;
    double GameState::*counter;
    double counter_after;
  } cases[] = {
      {"mineral", ob_mineralachive, [](bool met) { gs.upcoin = met ? 2 : 1; }, &GameState::frogmoney, 10000,
       &GameState::mineralupachive, 1},
      {"kills", ob_killer, [](bool met) { gs.killachive = met ? 250 : 99; }, &GameState::frogmoney, 10000,
       &GameState::killachive, 150},
      {"parties", ob_partytimeachive, [](bool met) { gs.partyachive = met ? 5 : 4; }, &GameState::danc, 1,
       &GameState::partyachive, 0},
      {"merges", ob_frogaddachive, [](bool met) { gs.frogaddachive = met ? 31 : 29; }, &GameState::jew, 1,
       &GameState::frogaddachive, 1},
      {"frog song", ob_frogsing, [](bool met) { gs.frogsinglevel = 1, gs.frogsing = met ? 300 : 299; },
       &GameState::frogmoney, 200000, &GameState::frogsing, 0},
      {"sleep items", ob_sugarpotatoachive, [](bool met) { gs.sugarpotatoachive = met ? 20 : 19; },
       &GameState::frogmoney, 10000, &GameState::sugarpotatoachive, 0},
      {"mine health", ob_minehpachive, [](bool met) { gs.minehpbarvar = met ? 10 : 9; }, &GameState::jew, 10,
       &GameState::minehpachive, 1},
  };
  for (const auto& c : cases) {
    for (bool met : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (met ? " met" : " not met"));
      gs = GameState{};
      // A new game already meets the first song goal, so it is cleared to stay out of the other
      // cases. This must come before `set`, which fills it again for the song's own case.
      gs.frogsing = 0;
      c.set(met);
      Open();
      ToAchievements();
      // Copied after the setup, so that the difference below is what the tap alone paid.
      const GameState before = gs;
      Sounds();
      Tap(c.card);
      EXPECT_EQ(gs.*c.reward - before.*c.reward, met ? c.amount : 0);
      if (met) {
        EXPECT_EQ(gs.*c.counter, c.counter_after);
        EXPECT_EQ(Count(ob_achivegetalarm), 1);
        EXPECT_EQ(Sounds(), (std::vector<std::string>{"button", "s_jew", "buy"}));
        EXPECT_EQ(gs.achivealarm, 0);
      } else {
        EXPECT_EQ(Sounds(), std::vector<std::string>{"button"});
      }
    }
  }
}

TEST_F(Book, FiveMineralTiersInTurnThenClearedAndFaded) {
  // Enough for all five goals, so each tap claims the next tier with no change to the count in
  // between.
  gs.upcoin = 16;
  Open();
  ToAchievements();
  const double rewards[] = {10000, 100000, 1000000, 10000000, 30000000};
  for (double r : rewards) {
    const double before = gs.frogmoney;
    Tap(ob_mineralachive);
    EXPECT_EQ(gs.frogmoney - before, r);
  }
  EXPECT_DOUBLE_EQ(First(ob_mineralachive)->alpha, 0.4);
  Frames(1);
  EXPECT_EQ(Line(102, 303).first, "클리어");
  // With the last tier claimed, a sixth tap must pay nothing.
  const double before = gs.frogmoney;
  Tap(ob_mineralachive);
  EXPECT_EQ(gs.frogmoney, before);
}

TEST_F(Book, TextsAreRedWhileTheGoalIsMetAndTealOtherwise) {
  gs.minehpbarvar = 9;
  gs.killachive = 250;
  gs.frogsinglevel = 1;
  gs.frogsing = 299;
  Open();
  EXPECT_TRUE(Line(1848, 303).first.empty()) << "no achievement text on the boss page";
  ToAchievements();
  Frames(1);
  // The goal comes first, then the current value: health level 9 stands for 480 of the 500 needed,
  // and level 10 below reaches it. The song's goal and value are two separate texts.
  EXPECT_EQ(Line(1848, 303), (std::pair<std::string, rt::Color>{"체력500/480", book::kTeal}));
  EXPECT_EQ(Line(396, 247), (std::pair<std::string, rt::Color>{"100킬/250킬", book::kRed}));
  EXPECT_EQ(Line(1280, 303).first, "300s/");
  EXPECT_EQ(Line(1352, 303), (std::pair<std::string, rt::Color>{"299", book::kTeal}));
  gs.minehpbarvar = 10;
  gs.frogsing = 300;
  Frames(1);
  EXPECT_EQ(Line(1848, 303), (std::pair<std::string, rt::Color>{"체력500/500", book::kRed}));
  EXPECT_EQ(Line(1352, 303), (std::pair<std::string, rt::Color>{"300", book::kRed}));
  EXPECT_EQ(Line(1280, 247).first, "20만원");
}

TEST_F(Book, TheBadgeLightsForEveryRewardButTheKillsAndAClaimDarkensItForAFrame) {
  gs.frogsing = 0;  // a new game's first song tier is met at once; start from nothing
  // Far above the goal of 100, so a dark badge below shows that kills do not light it.
  gs.killachive = 500;
  world_.EnterRoomNow(kRoomKorea);
  Frames(2);
  EXPECT_EQ(gs.achivealarm, 0);
  EXPECT_EQ(First(ob_achivement)->frame(), 0);
  gs.partyachive = 5;
  Frames(2);
  EXPECT_EQ(gs.achivealarm, 1);
  EXPECT_EQ(First(ob_achivement)->frame(), 1);
  // While this is set, a tap on the badge raises a notice and stays in the room; once cleared, the
  // same tap opens the book.
  gs.manying = 1;
  Tap(ob_achivement);
  EXPECT_EQ(Room(), "r_korea");
  EXPECT_EQ(Count(ob_manyingalarm), 1);
  gs.manying = 0;
  Tap(ob_achivement);
  EXPECT_EQ(Room(), "book");
}

}  // namespace
}  // namespace frog
