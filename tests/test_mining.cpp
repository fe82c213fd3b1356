// The mine on the real main field: digging rates, the axe, ore payment, value texts, release rules.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "test_mining_world.h"

namespace frog::fieldtest {
namespace {

using namespace kind;

// Holds and releases the mine as a finger would, and follows a piece of ore from the dig timer
// through its flight to the payment. Money arrives when the ore goes and not when it is dug, so
// tests that count money first run enough frames to outlast the ore. The last test checks the same
// rates from outside, through a script given to the game binary.
class MiningTest : public FieldTest {
 protected:
  void PressMine() {
    const rt::Rect box = First(ob_mine)->Box();
    Press(box.CentreX(), box.CentreY());
  }
  // Looks the mine up anew, because Enter() rebuilds the room and a pointer kept from before it
  // may be stale.
  rt::Instance* Mine() { return First(ob_mine); }
};

struct RateCase {
  double axeindex;
  double dancetime;
  int pieces_per_60;  // ore from 60 frames of holding
  int first_after;    // frames from the press to the first piece
};

// The interval can be a fraction of a frame. Axe 2 digs 20 pieces in 60 frames, one per 3; a dance
// halves that to 1.5, giving 60 / 1.5 = 40 pieces, the first on frame 2.
TEST_F(MiningTest, OreFlowsAtTheIntervalOfTheAxeLevelAndDance) {
  const RateCase cases[] = {
      {0, 0, 10, 6}, {0, 1, 20, 3}, {1, 0, 15, 4}, {1, 1, 30, 2}, {2, 0, 20, 3},
      {2, 1, 40, 2}, {3, 0, 30, 2}, {3, 1, 60, 1}, {4, 0, 60, 1}, {4, 1, 60, 1},
  };
  for (const RateCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "axe " << c.axeindex << " dance " << c.dancetime);
    gs = GameState{};
    gs.axeindex = c.axeindex;
    gs.dancetime = c.dancetime;
    Enter();
    PressMine();
    // The press lands in this frame, so the loop below starts at 1 and `f` counts the frames since
    // the press.
    Frames(1);
    int first = 0;
    for (int f = 1; f < 60; ++f) {
      Frames(1);
      if (first == 0 && Count(ob_money) > 0) first = f;
    }
    Release();  // on the mine: its timer has run down 60 times when the release lands
    Frames(1);
    EXPECT_EQ(first, c.first_after);
    EXPECT_EQ(Count(ob_axe), 0);
    // Ore lives at most 30 frames, so 31 are enough for the last piece to go and pay.
    Frames(31);
    EXPECT_EQ(Count(ob_money), 0);
    EXPECT_DOUBLE_EQ(gs.minemoney, c.pieces_per_60 * 150.0);
    EXPECT_EQ(SoundCount("mineral"), c.pieces_per_60);
  }
}

// At axe 0 the interval is 3 frames in a dance and 6 without. The dance ends before frame 7, while
// the wait from 6 to 9 is running, so that wait finishes unchanged and the longer ones give 15 and
// 21.
TEST_F(MiningTest, ADanceEndingWhileHeldLengthensTheIntervalFromTheNextPieceOn) {
  gs.dancetime = 1;
  PressMine();
  Frames(1);
  std::vector<int> made;
  for (int f = 1; f <= 21; ++f) {
    const int before = Count(ob_money);
    if (f == 7) gs.dancetime = 0;
    Frames(1);
    // A rising count means a new piece. This works because ore lives at least 20 frames: the piece
    // from frame 3 cannot go before the loop ends at 21 and hide a new one.
    if (Count(ob_money) > before) made.push_back(f);
  }
  EXPECT_EQ(made, (std::vector<int>{3, 6, 9, 15, 21}));
}

TEST_F(MiningTest, AxeSwingsTwentyFramesBetweenMinusTenAndNinety) {
  gs.axeindex = 3;
  Enter();
  PressMine();
  std::vector<double> angles;
  for (int f = 0; f < 23; ++f) {
    Frames(1);
    angles.push_back(First(ob_axe)->angle);
  }
  // The swing holds 90 for two frames at the top but touches -10 just once, so the first twenty
  // values end at -10 and the next swing begins.
  const std::vector<double> want = {10, 20, 30, 40, 50, 60, 70, 80, 90, 90, 80, 70,
                                    60, 50, 40, 30, 20, 10, 0,  -10, 0, 10, 20};
  EXPECT_EQ(angles, want);
  const rt::Instance* axe = First(ob_axe);
  EXPECT_EQ(axe->frame(), 3);
  EXPECT_DOUBLE_EQ(axe->xscale, 0.7);
}

TEST_F(MiningTest, ReleaseOnTheMineStopsItAndReleaseElsewhereRemovesOnlyTheAxe) {
  // A press off the mine digs nothing.
  Press(700, 300);
  Frames(1);
  Release();
  Frames(1);
  EXPECT_EQ(Count(ob_axe), 0);
  EXPECT_FALSE(Mine()->TimerRunning(0));

  // The axe stays where the finger went down, wherever the finger goes.
  PressMine();
  Frames(1);
  const double ax = First(ob_axe)->x, ay = First(ob_axe)->y;
  Move(700, 300);
  Frames(3);
  EXPECT_DOUBLE_EQ(First(ob_axe)->x, ax);
  EXPECT_DOUBLE_EQ(First(ob_axe)->y, ay);

  // Lifted off the mine: the axe goes, the timer runs on, no more ore.
  Release();
  Frames(1);
  EXPECT_EQ(Count(ob_axe), 0);
  EXPECT_TRUE(Mine()->TimerRunning(0));
  // Outlasts ore dug before the release. The 60 frames after it then show that the running timer
  // digs nothing without the axe.
  Frames(31);
  EXPECT_EQ(Count(ob_money), 0);
  Frames(60);
  EXPECT_EQ(Count(ob_money), 0);
  EXPECT_TRUE(Mine()->TimerRunning(0));

  // A new press restarts the full interval; a release on the mine stops the timer.
  PressMine();
  // The press frame and five more. Had the timer left running from the earlier hold been kept, a
  // piece could come sooner than the full six-frame interval.
  Frames(6);
  EXPECT_EQ(Count(ob_money), 0);
  Frames(1);
  EXPECT_EQ(Count(ob_money), 1);
  Release();
  Frames(1);
  EXPECT_EQ(Count(ob_axe), 0);
  EXPECT_FALSE(Mine()->TimerRunning(0));
}

struct PayCase {
  double upcoin_made;
  double upcoin_gone;
  double pays;
};

// The coin level is read twice: at creation for the picture, and on removal for the payment. Ore
// made at level 16 and gone at level 0 therefore pays 150. A level of 2.5 rounds up to 3 and pays
// 300.
TEST_F(MiningTest, OrePaysTheValueOfItsCoinLevelWhenItGoes) {
  const PayCase cases[] = {{0, 0, 150}, {7, 7, 600}, {16, 16, 2000}, {0, 16, 2000}, {16, 0, 150}, {3, 2.5, 300},
                             {0, 17, 2000}, {0, -4, 150}};  // outside the table: the nearest level
  for (const PayCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "coin level " << c.upcoin_made << " then " << c.upcoin_gone);
    gs.minemoney = 0;
    gs.upcoin = c.upcoin_made;
    rt::Instance* ore = world_.Create(ob_money, 360, 280);
    EXPECT_EQ(ore->frame(), static_cast<int>(c.upcoin_made));
    EXPECT_DOUBLE_EQ(ore->xscale, 0.4);
    gs.upcoin = c.upcoin_gone;
    const rt::InstId id = ore->id();
    int life = 0;
    while (world_.Get(id)) {
      // Checked before each step, so the payment can fall only in the frame in which the ore
      // disappears.
      EXPECT_EQ(gs.minemoney, 0) << "paid before it went, at frame " << life;
      Frames(1);
      ++life;
    }
    EXPECT_GE(life, 20);
    EXPECT_LE(life, 30);
    EXPECT_DOUBLE_EQ(gs.minemoney, c.pays);
  }
}

TEST_F(MiningTest, OreRemovedByARoomChangePaysNothing) {
  world_.Create(ob_money, 360, 280);
  // Five frames are below the shortest life of 20, so the ore is still there when the room
  // changes; the 40 frames afterwards are past the longest life.
  Frames(5);
  Enter();
  Frames(40);
  EXPECT_EQ(gs.minemoney, 0);
  EXPECT_EQ(SoundCount("mineral"), 0);
}

TEST_F(MiningTest, OreBouncesOnTheGroundBarUntilItGoes) {
  gs.axeindex = 4;
  Enter();
  PressMine();
  std::map<rt::InstId, bool> rose;  // seen moving up after it came down near the ground
  for (int f = 0; f < 100; ++f) {
    if (f == 60) Release();
    Frames(1);
    for (rt::Instance* ore : world_.List(ob_money)) {
      EXPECT_LT(ore->y, 540) << "ore fell through the ground";
      bool& r = rose[ore->id()];
      // Once set, the flag stays set. The height condition leaves out the upward toss at the mine,
      // so only rising near the ground counts as a bounce.
      r = r || (ore->vspeed < 0 && ore->y > 380);
    }
  }
  EXPECT_EQ(Count(ob_money), 0);
  // One piece per frame for the 60 frames before the release. The 40 frames left over let the last
  // of them go.
  EXPECT_EQ(rose.size(), 60u);
  for (const auto& [id, r] : rose) EXPECT_TRUE(r) << "ore " << id << " never bounced";
}

// Destroys a piece of ore standing at (x, y): the same removal its life timer makes.
void DropOreAt(rt::World& world, double x, double y) { world.Create(ob_money, x, y)->Destroy(); }

TEST_F(MiningTest, TenthValueTextIsDroppedButItsOrePays) {
  // All nine stand at 300 or further right, where value texts are shown, so the limit of nine is
  // the reason the tenth is missing.
  for (int i = 0; i < 9; ++i) DropOreAt(world_, 300 + 10 * i, 300);
  EXPECT_EQ(Count(ob_minemoneytext), 9);
  DropOreAt(world_, 400, 300);
  EXPECT_EQ(Count(ob_minemoneytext), 9);
  EXPECT_DOUBLE_EQ(gs.minemoney, 1500);
  Frames(1);
  EXPECT_EQ(TextsSaying("+150").size(), 9u);
}

TEST_F(MiningTest, NoValueTextLeftOfTheLine) {
  const std::array<std::pair<double, size_t>, 3> cases = {{{219.5, 0}, {220, 1}, {600, 1}}};
  // The line itself belongs to the visible side: 219.5 shows nothing and 220 shows the text. The
  // money is paid on both sides.
  for (const auto& [x, shown] : cases) {
    SCOPED_TRACE(x);
    world_.RemoveAll(ob_minemoneytext);
    gs.minemoney = 0;
    DropOreAt(world_, x, 300);
    Frames(1);
    EXPECT_EQ(TextsSaying("+150").size(), shown);
    EXPECT_DOUBLE_EQ(gs.minemoney, 150);
  }
}

// The colour is chosen at each drawing, not when the text is made: it turns white in the very
// frame the dance flag is set and yellow again when it is cleared.
TEST_F(MiningTest, ValueTextRisesThirtyOneFramesInTheColourOfTheMoment) {
  gs.upcoin = 16;
  DropOreAt(world_, 300, 300);
  for (int f = 1; f <= 30; ++f) {
    if (f == 10) gs.dancetime = 1;
    if (f == 20) gs.dancetime = 0;
    Frames(1);
    const auto texts = TextsSaying("+2000");
    ASSERT_EQ(texts.size(), 1u) << "frame " << f;
    EXPECT_DOUBLE_EQ(texts[0].x, 300);
    EXPECT_DOUBLE_EQ(texts[0].y, 300 - f);
    EXPECT_EQ(texts[0].font, "f_score");
    EXPECT_EQ(texts[0].color, (f >= 10 && f < 20) ? rt::kWhite : rt::kYellow) << "frame " << f;
  }
  Frames(1);
  EXPECT_EQ(Count(ob_minemoneytext), 0);
}

struct LookCase {
  double mineindex;
  int frame;
  double xscale, yscale, x, y;
};

// Levels are rounded and held between 0 and 4, so 2.5 looks like level 3. The value 1e300 fits no
// integer type, so it has to be limited before it is converted.
TEST_F(MiningTest, MineAndGroundTakeTheLookOfTheMineLevel) {
  const LookCase cases[] = {
      {0, 0, 0.7, 0.8, 198, 205},    {1, 1, 0.73, 0.83, 195, 199}, {2, 2, 0.76, 0.86, 193, 188},
      {3, 3, 0.79, 0.89, 191, 178},  {4, 4, 0.82, 0.92, 190, 167}, {2.5, 3, 0.79, 0.89, 191, 178},
      {-1, 0, 0.7, 0.8, 198, 205},   {1e300, 4, 0.82, 0.92, 190, 167},  // outside: the nearest level
  };
  for (const LookCase& c : cases) {
    SCOPED_TRACE(c.mineindex);
    gs.mineindex = c.mineindex;
    Enter();
    const rt::Instance* mine = Mine();
    EXPECT_EQ(mine->frame(), c.frame);
    EXPECT_EQ(mine->image_speed, 0);
    EXPECT_DOUBLE_EQ(mine->xscale, c.xscale);
    EXPECT_DOUBLE_EQ(mine->yscale, c.yscale);
    EXPECT_DOUBLE_EQ(mine->x, c.x);
    EXPECT_DOUBLE_EQ(mine->y, c.y);
    EXPECT_EQ(First(ob_storebarunder)->frame(), c.frame);
    // The picture number is the level, so it must not advance like an animation.
    Frames(5);
    EXPECT_EQ(Mine()->frame(), c.frame);
  }
}

TEST_F(MiningTest, EnteringTheFieldClearsJewelsCarriedIn) {
  // A persistent instance would survive the room change by itself, so its absence shows that
  // entering the field removes it.
  world_.Create(ob_jewjew, 400, 200)->persistent = true;
  Enter();
  EXPECT_EQ(Count(ob_jewjew), 0);
}

// The game binary, as a player's finger: holding the mine for 60 frames at each axe level.
TEST(MiningDriverTest, HoldingTheMinePaysAtTheRateOfEachAxeLevel) {
  std::ostringstream script;
  script << "set tutorial 77\ngoto r_korea\n";
  for (int axe = 0; axe <= 4; ++axe) {
    // The levels run in one game, so the money is zeroed for each. The 40 frames after the release
    // let the last ore pay before the dump.
    script << "set minemoney 0\nset axeindex " << axe << "\npress ob_mine\nframes 60\nrelease\nframes 40\n"
           << "dump state\n";
  }
  testing::TempDir dir;
  const testing::GameRun run = testing::RunGame(script.str(), dir / "save", 3);
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string& out = run.out;

  // The press lands in the first of the 60 frames and the release in the frame after them.
  const double want[] = {10 * 150, 15 * 150, 20 * 150, 30 * 150, 60 * 150};
  std::istringstream lines(out);
  std::string line;
  int level = 0;
  while (std::getline(lines, line)) {
    const nlohmann::json dump = nlohmann::json::parse(line);
    // Stops before `want` is read past its end if the game prints more dumps than there are
    // levels.
    ASSERT_LT(level, 5);
    EXPECT_EQ(dump["state"]["minemoney"].get<double>(), want[level]) << "axe level " << level;
    ++level;
  }
  // Catches a run that printed too few dumps, which the loop alone would accept.
  EXPECT_EQ(level, 5);
}

}  // namespace
}  // namespace frog::fieldtest
