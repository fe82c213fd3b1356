// The living field: leaves, sleep items, the broom, field jewels, the party, relaxation, the trade button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frogs/care_tables.h"
#include "test_mining_world.h"

namespace frog::fieldtest {
namespace {

using namespace kind;

// Runs the field's background life by stepping frames and faking a finger, then checks counts and
// `gs`. Leaves and sleep items come either from the dropper that Drop() creates or directly from a
// test, which lets a case choose their number and place without waiting for the timeline.
// Gathering feeds `gs.leaf`, which turns into jewels by the hundred, and creating a leaf is also
// the moment when sleeping frogs may wake.
class LivingField : public FieldTest {
 protected:
  void Drop() { world_.Create(ob_leafsys, 0, 0); }
};

TEST_F(LivingField, LeavesAndSleepItemsFallOnTheirTimelines) {
  Drop();
  // Frame totals run from the dropper's creation: the first two leaves at 30, four by 90, the
  // first sleep item at 180 and the second by 900.
  Frames(29);
  EXPECT_EQ(Count(ob_leaf), 0);
  Frames(1);
  EXPECT_EQ(Count(ob_leaf), 2);
  Frames(60);
  EXPECT_EQ(Count(ob_leaf), 4);
  EXPECT_EQ(Count(ob_frogsleep), 0);
  Frames(90);  // frame 180
  EXPECT_EQ(Count(ob_frogsleep), 1);
  for (const rt::Instance* leaf : world_.List(ob_leaf)) {
    EXPECT_GE(leaf->frame(), 0);
    EXPECT_LT(leaf->frame(), 5);
  }
  Frames(720);
  EXPECT_EQ(Count(ob_frogsleep), 2);
}

TEST_F(LivingField, ALeafFadesAwayAfter900FramesAndASleepItemNever) {
  // The leaf is held by id because it will be gone by the end; the sleep item outlives the test,
  // so its pointer stays usable.
  const rt::InstId leaf = world_.Create(ob_leaf, 500, 0)->id();
  rt::Instance* sleep = world_.Create(ob_frogsleep, 500, 0);
  Frames(899);
  EXPECT_NE(world_.Get(leaf), nullptr);
  Frames(1);
  EXPECT_EQ(world_.Get(leaf), nullptr);
  Frames(2000);
  EXPECT_NE(world_.Get(sleep->id()), nullptr);
  EXPECT_DOUBLE_EQ(sleep->alpha, 1);
}

TEST_F(LivingField, TheFifthSleepItemSilencesTheFrogsUntilTheNextLeafAfterOneIsGathered) {
  for (int i = 0; i < 4; ++i) world_.Create(ob_frogsleep, 300 + 60 * i, 300);
  EXPECT_EQ(gs.frogmoneyalarm, 0);
  EXPECT_EQ(Count(ob_frogsleepalarm), 0);
  // The fifth item is the threshold: its creation sets `frogmoneyalarm` and shows the notice at
  // once, with no frame run.
  world_.Create(ob_frogsleep, 600, 300);
  EXPECT_EQ(gs.frogmoneyalarm, 1);
  EXPECT_EQ(Count(ob_frogsleepalarm), 1) << "falling asleep is said";
  world_.Create(ob_frogsleep, 650, 300);
  EXPECT_EQ(Count(ob_frogsleepalarm), 1) << "said once, not for every item on sleeping frogs";
  world_.RemoveAll(ob_frogsleepalarm);
  // Removing the newest item leaves five without counting as gathering, so the achievement checked
  // later comes from the finger alone.
  world_.Get(world_.List(ob_frogsleep).back()->id())->Remove();
  world_.Create(ob_leaf, 700, 0);
  EXPECT_EQ(gs.frogmoneyalarm, 1) << "a leaf with five sleep items about only croaks";
  Press(600 + 5, 300 + 5);  // a finger on the fifth
  Frames(1);
  Release();
  Frames(1);
  EXPECT_EQ(Count(ob_frogsleep), 4);
  EXPECT_EQ(gs.frogmoneyalarm, 1) << "gathering alone wakes nobody";
  EXPECT_EQ(gs.sugarpotatoachive, 1);
  // No leaf was touched, yet the gathered sleep item raised the leaf count by three.
  EXPECT_EQ(gs.leaf, 3);
  // Creating a leaf is what looks at the number of sleep items again. Four are left now, below the
  // threshold of five, so the frogs wake.
  world_.Create(ob_leaf, 700, 0);
  EXPECT_EQ(gs.frogmoneyalarm, 0);
}

TEST_F(LivingField, AtMostElevenSleepItemsLie) {
  Drop();
  // Ten by hand plus the dropper's one at frame 180 makes eleven. At frame 900, when another would
  // be due, the count must not grow.
  for (int i = 0; i < 10; ++i) world_.Create(ob_frogsleep, 300, 300);
  Frames(180);
  EXPECT_EQ(Count(ob_frogsleep), 11);
  Frames(720);
  EXPECT_EQ(Count(ob_frogsleep), 11);
}

TEST_F(LivingField, OneSlideGathersEveryLeafItCrosses) {
  for (int i = 0; i < 8; ++i) {
    rt::Instance* leaf = world_.Create(ob_leaf, 120 + 100 * i, 300);
    // Stopped in place, so the leaves are still on the finger's line when it arrives.
    leaf->hspeed = leaf->vspeed = 0;
  }
  Press(100, 310);
  Frames(1);
  // The finger stops at 100, 260, 420 and so on, while leaves stand at 120, 220, 320. Many lie
  // between two stops, so the whole path since the last frame has to be tested, not just the
  // finger's current point.
  for (int x = 100; x <= 900; x += 160) {  // fast: 160 pixels a frame, wider than a leaf
    Move(x, 310);
    Frames(1);
  }
  Release();
  Frames(1);
  EXPECT_EQ(Count(ob_leaf), 0);
  EXPECT_EQ(gs.leaf, 8);
  EXPECT_EQ(Count(ob_leaftext), 8);
  // A pointer that is not held gathers nothing.
  rt::Instance* leaf = world_.Create(ob_leaf, 500, 300);
  leaf->hspeed = leaf->vspeed = 0;
  Move(505, 305);
  Frames(2);
  EXPECT_EQ(Count(ob_leaf), 1);
}

TEST_F(LivingField, LeavesBecomeJewelsAHundredAtATime) {
  for (double leaves : {100.0, 250.0}) {
    world_.RemoveAll(ob_jewjew);
    gs.leaf = leaves;
    // One jewel is made per frame. With 250 leaves the first frame makes one, the next makes a
    // second, and 50 leaves remain.
    Frames(1);
    EXPECT_EQ(Count(ob_jewjew), 1);
    Frames(2);
    EXPECT_EQ(Count(ob_jewjew), static_cast<int>(leaves / 100));
    EXPECT_EQ(gs.leaf, leaves - 100 * static_cast<int>(leaves / 100));
  }
}

TEST_F(LivingField, TheBroomIsBoughtOnceAndSweepsTheGroundBothWays) {
  world_.EnterRoomNow(kRoomTrade);
  gs.jew = 12;
  Tap(ob_broomprice);
  EXPECT_EQ(gs.broom, 1);
  EXPECT_EQ(gs.jew, 7);
  EXPECT_DOUBLE_EQ(First(ob_broomprice)->alpha, 0.3);
  // The price was 5 and 7 jewels are left, enough to pay again, so it is the bought state that
  // refuses the press and not a lack of jewels.
  Tap(ob_broomprice);
  EXPECT_EQ(gs.jew, 7) << "a second press costs nothing";

  Enter();
  world_.Create(ob_trade, 848, 276);  // the field starting with a bought broom brings it out
  ASSERT_EQ(Count(ob_broom), 1);
  rt::Instance* broom = First(ob_broom);
  EXPECT_EQ(broom->x, 800);
  EXPECT_EQ(broom->y, 415);
  double min_x = 1e9, max_x = -1e9;
  // Long enough for the broom to pass beyond the left edge and to turn on the right between 920
  // and 940.
  for (int i = 0; i < 300; ++i) {
    Frames(1);
    min_x = std::min(min_x, broom->x);
    max_x = std::max(max_x, broom->x);
    EXPECT_NEAR(broom->y, 415, 1e-6);
  }
  EXPECT_LT(min_x, 0);
  EXPECT_GT(max_x, 920);
  EXPECT_LT(max_x, 940);
  rt::Instance* leaf = world_.Create(ob_leaf, broom->x, 415);
  leaf->hspeed = leaf->vspeed = 0;
  // The count is compared with its value just before, since only this one leaf is under test.
  const double leaves = gs.leaf;
  Frames(1);
  EXPECT_EQ(gs.leaf, leaves + 1) << "the broom gathers what it touches";
}

TEST_F(LivingField, APartyLasts900FramesItsDial990AndASecondPressSpendsNothing) {
  gs.danc = 2;
  Tap(ob_bulbcreate);
  EXPECT_EQ(gs.danc, 1);
  EXPECT_EQ(gs.partyachive, 1);
  EXPECT_EQ(gs.dancetime, 1);
  EXPECT_EQ(Count(ob_bulb), 1);
  EXPECT_EQ(Count(ob_bulb2), 1);
  Tap(ob_bulbcreate);
  EXPECT_EQ(gs.danc, 1) << "a press during a party spends no ticket";
  Frames(900 - 4);  // made in the first frame of the first tap; four frames have run
  // The two taps ran two frames each, so 4 + 896 = 900 frames have passed with the party still on;
  // the next frame ends it.
  EXPECT_EQ(gs.dancetime, 1);
  Frames(1);
  EXPECT_EQ(gs.dancetime, 0);
  EXPECT_EQ(Count(ob_bulbback) + Count(ob_bulb) + Count(ob_bulb2), 0);
  EXPECT_EQ(Count(ob_dancecooltime), 1);
  // 900 frames of party and 90 more make the dial's 990.
  Frames(90);
  EXPECT_EQ(Count(ob_dancecooltime), 0);

  gs.dancetime = 1;  // a flag that outlived its party: the next release anywhere clears it
  Press(480, 100);
  Frames(1);
  EXPECT_EQ(gs.dancetime, 1);
  Release();
  Frames(1);
  EXPECT_EQ(gs.dancetime, 0);
}

TEST_F(LivingField, RelaxationHoldsExactlyTheListedKindsStillAndPausesTheSound) {
  Drop();
  world_.Create(ob_manychoicesys, 0, 0);
  world_.PlaySound("sound1", true);
  Frames(10);
  const double seconds = gs.manysecond;
  Tap(ob_asmrgo);
  // Instances held still drop out of Count(), which is how the test tells that a listed kind was
  // paused. The mine is not held, so it still counts.
  for (rt::KindId k : frogs::kRelaxationStills) EXPECT_EQ(Count(k), 0) << world_.KindName(k) << " not counted";
  EXPECT_EQ(Count(ob_mine), 1);
  EXPECT_TRUE(world_.audio().Playing().empty());
  const int leaves = Count(ob_leaf);
  // The dropper was about a dozen frames old when it was paused. Left running, it would have
  // dropped its first leaves at frame 30, well inside these 200.
  Frames(200);
  EXPECT_EQ(Count(ob_leaf), leaves) << "the dropper stands still";
  EXPECT_EQ(gs.manysecond, seconds) << "the wave's clock stands still";
  Tap(ob_asmr);
  EXPECT_EQ(Count(ob_adventure), 1);
  EXPECT_EQ(world_.audio().Playing(), std::vector<std::string>{"sound1"});
  Frames(60);
  EXPECT_GT(Count(ob_leaf), leaves);
  EXPECT_LT(gs.manysecond, seconds);
}

TEST_F(LivingField, TheTradeButtonLightsAtEachThresholdAndRefusesDuringAWave) {
  // A lit button needs both the honor threshold and a `levelupboss` above `uplevel`: at level 0,
  // 450 honor lights it with 1 but not with 0, and 449 does not light it at all. At level 9 even
  // 1e9 honor leaves it dark.
  const struct {
    double uplevel, honor, levelupboss;
    int frame;
  } cases[] = {{0, 450, 1, 1}, {0, 449, 1, 0}, {0, 450, 0, 0}, {3, 1300, 4, 1}, {3, 1300, 3, 0},
               {8, 20000, 9, 1}, {8, 19999, 9, 0}, {9, 1e9, 10, 0}};
  for (const auto& c : cases) {
    gs.uplevel = c.uplevel;
    gs.honor = c.honor;
    gs.levelupboss = c.levelupboss;
    Enter();
    Frames(1);
    EXPECT_EQ(First(ob_trade)->frame(), c.frame) << c.uplevel << " " << c.honor << " " << c.levelupboss;
  }
  gs.manying = 1;
  Sounds();
  PressOn(ob_trade);
  Frames(1);
  EXPECT_EQ(SoundCount("store"), 1);
  EXPECT_EQ(Count(ob_manyingalarm), 1);
  Release();
  Frames(1);
  // The release would complete the press, so the room is checked after it: a wave keeps the player
  // on the field.
  EXPECT_EQ(Room(), "r_korea");
}

}  // namespace
}  // namespace frog::fieldtest
