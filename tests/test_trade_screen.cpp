// The trade screen: the ghost's promotion, the level-up show and the rank banner's pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_world.h"
#include "state/hero_levels.h"

namespace frog {
namespace {

using namespace kind;

class TradeScreen : public testing::GameTest {
 protected:
  // Reading the sounds here discards those made so far, so a test that calls Sounds() later gets
  // just what its own steps played.
  void Open() {
    world_.EnterRoomNow(kRoomTrade);
    Sounds();
  }
  // Matches the drawn place exactly, with no tolerance, so a text moved by a fraction of a pixel
  // is no longer found; the first match wins.
  std::string TextAt(double x, double y) const {
    for (const rt::TextCmd& t : Texts()) {
      if (t.x == x && t.y == y) return t.text;
    }
    return "";
  }
};

// The boss counts as beaten when levelupboss is above uplevel, not just one above it: 7 passes at
// level 4, while 8 fails at level 8. Honour equal to the price is enough, and the price is taken
// off, so 450 at level 0 leaves 0. Both notices can appear from one touch, and at level 9 a touch
// does nothing at all.
TEST_F(TradeScreen, TheGhostPromotesOnlyWithTheBossBeatenAndTheHonourPaid) {
  const struct {
    double uplevel, honor, levelupboss;
    bool boss_notice, honour_notice;
    double uplevel_after, honor_after;
  } cases[] = {
      {0, 500, 0, true, false, 0, 500},   {0, 449, 1, false, true, 0, 449},  {0, 400, 0, true, true, 0, 400},
      {0, 450, 1, false, false, 1, 0},    {8, 20000, 9, false, false, 9, 0}, {8, 20000, 8, true, false, 8, 20000},
      {9, 1e6, 10, false, false, 9, 1e6}, {4, 2100, 7, false, false, 5, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.uplevel << " " << c.honor << " " << c.levelupboss);
    // gs outlives a case, so it is reset whole before the three values are set.
    gs = GameState{};
    gs.uplevel = c.uplevel;
    gs.honor = c.honor;
    gs.levelupboss = c.levelupboss;
    Open();
    Tap(ob_ghost);
    EXPECT_EQ(Count(ob_levelupbossalarm), c.boss_notice ? 1 : 0);
    EXPECT_EQ(Count(ob_leveluphonoralarm), c.honour_notice ? 1 : 0);
    EXPECT_EQ(gs.uplevel, c.uplevel_after);
    EXPECT_EQ(gs.honor, c.honor_after);
    EXPECT_EQ(Count(ob_levelupsys), c.uplevel_after > c.uplevel ? 1 : 0);
  }
  // Two quick touches at the threshold raise once: the second meets the next level's price.
  gs = GameState{};
  gs.honor = 1000;
  gs.levelupboss = 1;
  Open();
  Tap(ob_ghost);
  Tap(ob_ghost);
  EXPECT_EQ(gs.uplevel, 1);
  EXPECT_EQ(gs.honor, 550);
  // After the first touch uplevel is 1 and levelupboss is still 1, so the second is refused and
  // the honour stays at 1000 - 450 = 550.
  EXPECT_EQ(Count(ob_levelupbossalarm), 1);
}

TEST_F(TradeScreen, TheShowRaysForTwoSecondsAndDropsTheNewLevelsFigures) {
  gs.uplevel = 4;
  Open();
  // Made directly, not through the ghost, so uplevel stays 4 and the figures are those of level 4:
  // the wizard on the right, its two mice with it.
  world_.Create(ob_levelupsys, 480, 236);
  EXPECT_EQ(Sounds(), std::vector<std::string>{"levelup"});
  Frames(1);
  ASSERT_EQ(Count(ob_levelupef), 1);
  const rt::Instance* ray = First(ob_levelupef);
  EXPECT_EQ(ray->xscale, 50);
  EXPECT_TRUE(ray->additive);
  EXPECT_EQ(Count(ob_wizardshow4), 1);
  EXPECT_EQ(Count(ob_mousezshow4), 1);
  EXPECT_EQ(Count(ob_mouse2show4), 1);
  EXPECT_GE(First(ob_wizardshow4)->x, 600);
  EXPECT_LE(First(ob_mousezshow4)->x, 300);
  // With the frame above this makes 120, by which the show has removed itself and left
  // ob_levelupend behind.
  Frames(119);
  EXPECT_EQ(Count(ob_levelupsys), 0);
  EXPECT_EQ(Count(ob_levelupend), 1);
  EXPECT_GE(Count(ob_levelupef), 60);
  // The rays outlast the show that made them; the last ones need these further frames to go.
  Frames(101);
  EXPECT_EQ(Count(ob_levelupef), 0) << "every ray thinned away";
}

TEST_F(TradeScreen, TheGhostsMoodsAndTheBannersPagesTurnInTheirRings) {
  Open();
  std::vector<double> moods, pages;
  for (int f = 1; f <= 540; ++f) {
    Frames(1);
    if (f % 45 == 0) pages.push_back(gs.index2);
    if (f % 90 == 0) moods.push_back(gs.index);
  }
  EXPECT_EQ(moods, (std::vector<double>{0, 1, 2, 3, 0, 1}));
  // 540 frames give 12 page turns and 6 mood turns. Pages wrap from 7 to 1, never back to 0, while
  // moods wrap from 3 to 0.
  EXPECT_EQ(pages, (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 1, 2, 3, 4, 5}));
  EXPECT_EQ(First(ob_banner)->frame(), 5);
}

TEST_F(TradeScreen, EveryPageAndLineReadsFromTheLevels) {
  gs.uparrow = 19;
  gs.upstone = 1;
  gs.firedamage = 3;
  gs.mineindex = 4;
  gs.upcoin = 16;
  gs.axeindex = 2;
  gs.uplevel = 2;
  Open();
  const struct {
    double page;
    const char* text;
    double x;
  } pages[] = {{0, "초보모험가", 100}, {1, "공격력20", 120}, {2, "공격력5", 120},   {3, "공격력8/s", 120},
               {4, "5단계(만렙)", 120}, {5, "777개(만렙)", 128}, {6, "속도166%", 122}, {7, "초보모험가", 100}};
  // Pages and moods are set by hand. The whole test runs 18 frames, short of the 45 that turn a
  // page and the 90 that turn a mood, so the timers don't interfere.
  for (const auto& p : pages) {
    gs.index2 = p.page;
    Frames(1);
    EXPECT_EQ(TextAt(p.x, 140), p.text) << "page " << p.page;
  }
  gs.uparrow = 1;
  gs.index2 = 1;
  Frames(1);
  EXPECT_EQ(TextAt(120, 140), "공격력1.5");

  const char* const lines[][4] = {{"전직은 1000킬입니다.", "마녀는 어디에?", "전직은 1000킬입니다.", "달성했다면 터치미!"},
                                  {"용사님 안녕하세요?", "음..", "용사님 안녕하세요?", "축하드립니다!"}};
  for (int top = 0; top < 2; ++top) {
    gs.uplevel = top ? 9 : 2;
    for (int mood = 0; mood < 4; ++mood) {
      gs.index = mood;
      Frames(1);
      EXPECT_EQ(TextAt(700, 130), lines[top][mood]) << "mood " << mood;
    }
  }
  // Level 8 has its own line for mood 0; its 2만 is 20000, the honour that level pays in the
  // promotion test.
  gs.uplevel = 8;
  gs.index = 0;
  Frames(1);
  EXPECT_EQ(TextAt(700, 130), "마지막.2만킬입니다!");
}

// The persistent flag is what carries an instance into the next room, so each creature here would
// otherwise reach the trade screen.
TEST_F(TradeScreen, OpeningItClearsTheCarriedCreaturesButTheJewelsWithoutRewards) {
  world_.EnterRoomNow(kRoomSet);
  world_.Create(ob_paladin, 700, 300)->persistent = true;
  world_.Create(ob_frog4, 100, 470)->persistent = true;
  world_.Create(ob_bosskillmineral, 300, 300)->persistent = true;
  world_.Create(ob_jewjew, 400, 200)->persistent = true;
  gs.levelupboss = 3;
  world_.EnterRoomNow(kRoomTrade);
  EXPECT_EQ(Count(ob_anyboss) + Count(ob_anyfrog) + Count(ob_bosskillmineral), 0);
  EXPECT_EQ(Count(ob_jewjew), 1);
  // Clearing must not count as killing: the boss progress stays at 3, and no kill or money is
  // credited.
  EXPECT_EQ(gs.levelupboss, 3);
  EXPECT_EQ(gs.killachive, 0);
  EXPECT_EQ(gs.minemoney, 0);
}

}  // namespace
}  // namespace frog
