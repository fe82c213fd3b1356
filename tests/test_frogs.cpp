// Frogs on the real main field: walking, coin rates, coin payment, buying, the merge ladder, the label.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "frogs/frog_tables.h"
#include "rooms/kinds.h"
#include "test_mining_world.h"

namespace frog::fieldtest {
namespace {

using namespace kind;
using frogs::kFrogs;

// Plays the frog field as a player would: frogs and coins are created or bought, frames are
// stepped, and the outcome is read back from instance counts, `gs`, played sounds and drawn texts.
// A rung is an index into `kFrogs`, whose row gives the frog kind and the coin kind together, so
// the helpers and the expected scales and payments follow the same table. Where the room's own
// instances depend on the state, `gs` is written before Enter() builds them.
class FrogsTest : public FieldTest {
 protected:
  // Rungs count from zero, so MakeFrog(6) makes an ob_frog7. The cast checks no range: a negative
  // rung would turn into a huge index.
  rt::Instance* MakeFrog(int rung, double x = 100, double y = 470) {
    return world_.Create(kFrogs[static_cast<size_t>(rung)].frog, x, y);
  }
  int Frogs(int rung) { return Count(kFrogs[static_cast<size_t>(rung)].frog); }
  int Coins(int rung) { return Count(kFrogs[static_cast<size_t>(rung)].coin); }
};

// Each frog and coin takes its looks and worth from its own row, found by its kind.
TEST_F(FrogsTest, EveryFrogAndCoinKindTakesItsOwnRowOfTheTable) {
  for (const frogs::FrogRow& row : kFrogs) {
    EXPECT_EQ(KindTable()[static_cast<size_t>(row.frog)].parent, ob_anyfrog);
    EXPECT_DOUBLE_EQ(world_.Create(row.frog, 100, 470)->xscale, row.scale) << world_.KindName(row.frog);
    const double before = gs.frogmoney;
    // Destroying a coin is what pays it, without any flight. The total grows over the loop, so the
    // row is judged by the difference from `before`.
    world_.Create(row.coin, 100, 470)->Destroy();
    EXPECT_DOUBLE_EQ(gs.frogmoney - before, row.coin_value) << world_.KindName(row.coin);
  }
}

// `second` is the count for the second window alone. Coins stay on the field here, so a dance
// expects 1 after 30 frames and 1 + 4 = 5 after 60.
struct RateCase {
  const char* name;
  double asleep_first, asleep_second;  // `frogmoneyalarm` in each 30-frame window
  double dancetime;
  int first, second;  // coins each frog sends in each window
};

// The first interval is a full thirty frames even in a dance; the fourfold rate shows from the
// second window on. In the "wakes up" case one coin comes in the second window, not two, so a coin
// missed while asleep is not sent later.
TEST_F(FrogsTest, EachFrogSendsItsCoinEveryThirtyFramesFourTimesInADanceNoneAsleep) {
  const RateCase cases[] = {
      {"awake", 0, 0, 0, 1, 1},   {"asleep", 1, 1, 0, 0, 0},       {"wakes up", 1, 0, 0, 0, 1},
      {"dance", 0, 0, 1, 1, 4},   {"asleep in a dance", 1, 1, 1, 0, 0},
  };
  for (const RateCase& c : cases) {
    SCOPED_TRACE(c.name);
    gs = GameState{};
    Enter();
    world_.RemoveAll(ob_frogbank);  // coins fly on unpaid, so they can be counted
    gs.dancetime = c.dancetime;
    for (int rung = 0; rung < frogs::kFrogKinds; ++rung) {
      rt::Instance* f = MakeFrog(rung, 30 + 20 * rung, 430);
      EXPECT_DOUBLE_EQ(f->xscale, kFrogs[static_cast<size_t>(rung)].scale);
    }
    gs.frogmoneyalarm = c.asleep_first;
    // Stepping 29 frames and then 1 pins the first coin to the thirtieth frame exactly.
    Frames(29);
    EXPECT_EQ(Count(ob_frogmoney), 0) << "a first coin before 30 frames";
    Frames(1);
    // Switched between windows, after the thirtieth frame has run, so the new value governs the
    // whole second window.
    gs.frogmoneyalarm = c.asleep_second;
    for (int rung = 0; rung < frogs::kFrogKinds; ++rung) EXPECT_EQ(Coins(rung), c.first) << "rung " << rung;
    Frames(30);
    for (int rung = 0; rung < frogs::kFrogKinds; ++rung) {
      EXPECT_EQ(Coins(rung), c.first + c.second) << "rung " << rung;
    }
    EXPECT_EQ(gs.frogmoney, 0);
  }
}

TEST_F(FrogsTest, FrogsWalkBetweenTheEdgeAndTheMineSpinning) {
  for (const double dance : {0.0, 1.0}) {
    SCOPED_TRACE(dance);
    gs.dancetime = dance;
    Enter();
    // Starts 50 pixels above the walking height of 470 and has to drop to it first, which is why
    // the height is checked only after frame 60.
    rt::Instance* frog = MakeFrog(6, 120, 420);
    const rt::Rect mine = First(ob_mine)->Box();
    double min_x = 1e9, max_x = -1e9, last_angle = frog->angle;
    int turns = 0;
    double last_h = frog->hspeed;
    for (int f = 0; f < 400; ++f) {
      Frames(1);
      min_x = std::min(min_x, frog->x);
      max_x = std::max(max_x, frog->x);
      // The frog turns ten degrees a frame whichever way it walks, wrapping at the full circle:
      // from 350 the next angle is fmod(360, 360) = 0.
      EXPECT_DOUBLE_EQ(std::fmod(last_angle + 10, 360), frog->angle);
      last_angle = frog->angle;
      // A change in the sign of `hspeed` is a turn. The speed range is checked on that frame, and
      // in a dance it depends on the new direction: up to 15 going right, up to 14 going left.
      if ((frog->hspeed > 0) != (last_h > 0)) {
        ++turns;
        const double speed = frog->speed();
        if (dance == 0) {
          EXPECT_TRUE(speed >= 4 && speed <= 7) << speed;
        } else if (frog->hspeed > 0) {
          EXPECT_TRUE(speed >= 10 && speed <= 15) << speed;
        } else {
          EXPECT_TRUE(speed >= 10 && speed <= 14) << speed;
        }
      }
      last_h = frog->hspeed;
      if (f > 60) {
        EXPECT_NEAR(frog->y, 470, 3) << "frame " << f;
      }
    }
    EXPECT_GE(turns, dance == 0 ? 6 : 16);
    EXPECT_GT(min_x, -16);
    EXPECT_LT(max_x, mine.left) << "walked into the mine";
    world_.RemoveAll(ob_frog7);
  }
}

TEST_F(FrogsTest, CoinsPayTheirKindsValueAtTheCollector) {
  for (int rung = 0; rung < frogs::kFrogKinds; ++rung) {
    const frogs::FrogRow& row = kFrogs[static_cast<size_t>(rung)];
    SCOPED_TRACE(rung);
    gs.frogmoney = 0;
    rt::Instance* coin = world_.Create(row.coin, 100, 470);
    EXPECT_DOUBLE_EQ(coin->xscale, row.coin_scale);
    EXPECT_NEAR(coin->speed(), 10, 1e-9);
    const rt::InstId id = coin->id();
    int flight = 0;
    // The coin is looked up by id because it ceases to exist on arrival. The limit of 100 frames
    // keeps a coin that misses the collector from hanging the test.
    while (world_.Get(id) && flight < 100) {
      EXPECT_EQ(gs.frogmoney, 0);
      Frames(1);
      ++flight;
    }
    EXPECT_LT(flight, 100) << "never reached the collector";
    EXPECT_DOUBLE_EQ(gs.frogmoney, row.coin_value);
  }
  // The loop compares payments with the table itself, so this fixed number is what notices a
  // changed table value.
  EXPECT_DOUBLE_EQ(kFrogs[4].coin_value, 7500);
}

TEST_F(FrogsTest, CoinsArrivingTogetherRingOnceAndRemovedCoinsPayNothing) {
  Frames(40);  // let an earlier ring finish
  // Reading the sounds also empties the list, so the counts below start from here.
  Sounds();
  for (int i = 0; i < 3; ++i) world_.Create(ob_frogmoney2, 160, 200);
  Frames(30);
  EXPECT_EQ(Count(ob_frogmoney), 0);
  // Three coins of 400 each: sharing one ring does not cost any of them its payment.
  EXPECT_DOUBLE_EQ(gs.frogmoney, 1200);
  EXPECT_EQ(SoundCount("money"), 1);
  EXPECT_EQ(gs.asmrmoney, 1);  // the last of the three found it ringing

  // Five frames leave this coin still in flight when Enter() rebuilds the room. The total must
  // stay at 1200 for the next 60 frames, so removal by a room change is not an arrival.
  world_.Create(ob_frogmoney7, 160, 400);
  Frames(5);
  Enter();
  Frames(60);
  EXPECT_DOUBLE_EQ(gs.frogmoney, 1200);
}

TEST_F(FrogsTest, OneBuyClimbsSixRungsWithOneMergeSound) {
  // One frog on each of rungs 0 to 5. The bought frog pairs with rung 0, the result pairs with
  // rung 1, and so on: six merges that leave a single frog on rung 6.
  for (int rung = 0; rung < 6; ++rung) MakeFrog(rung);
  gs.minemoney = 3000;
  Tap(ob_buyfrog);
  for (int rung = 0; rung < 6; ++rung) EXPECT_EQ(Frogs(rung), 0) << "rung " << rung;
  EXPECT_EQ(Frogs(6), 1);
  EXPECT_EQ(gs.minemoney, 0);
  EXPECT_EQ(gs.frogaddachive, 6);
  const std::vector<std::string> sounds = Sounds();
  // Six merges in one chain share a single sound, while the achievement count, the notices and the
  // explosions below come to six.
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "frogadd"), 1);
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "button"), 1);
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "s_jew"), 1);
  EXPECT_EQ(Count(ob_frogaddend), 6);
  EXPECT_DOUBLE_EQ(First(ob_frogaddend)->x, 310);
  EXPECT_DOUBLE_EQ(First(ob_frogaddend)->y, -5);
  EXPECT_EQ(Count(ob_explodefrog), 6);
  ASSERT_EQ(Count(ob_frogbuyend), 1);
  EXPECT_DOUBLE_EQ(First(ob_frogbuyend)->x, 244);
  EXPECT_DOUBLE_EQ(First(ob_frogbuyend)->y, 64);
  // The merged frogs are gone, so no field of `gs` that holds an instance id may still name one of
  // them.
  for (const ReferenceField& ref : ReferenceFields()) EXPECT_EQ(gs.*ref.member, rt::kNoInstance) << ref.name;
}

TEST_F(FrogsTest, MergeButtonTakesTheFirstTwoOfEachKindOncePerPress) {
  // Ids are kept instead of pointers, because two of these three frogs will no longer exist after
  // the merge.
  const rt::InstId first = MakeFrog(1)->id();
  const rt::InstId second = MakeFrog(1)->id();
  const rt::InstId third = MakeFrog(1)->id();
  MakeFrog(3);
  MakeFrog(3);
  MakeFrog(6);
  MakeFrog(6);
  Tap(ob_frogadd);
  EXPECT_EQ(world_.Get(first), nullptr);
  EXPECT_EQ(world_.Get(second), nullptr);
  EXPECT_NE(world_.Get(third), nullptr);
  EXPECT_EQ(Frogs(1), 1);
  EXPECT_EQ(Frogs(2), 1);
  EXPECT_EQ(Frogs(3), 0);
  EXPECT_EQ(Frogs(4), 1);
  EXPECT_EQ(Frogs(6), 2) << "the top kind never merges";
  EXPECT_EQ(gs.frogaddachive, 2);
  const std::vector<std::string> sounds = Sounds();
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "frogadd"), 2);  // rungs 2 and 4 had pairs; 7 never counts
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "button"), 0);
  ASSERT_EQ(Count(ob_frogaddend), 2);
  EXPECT_DOUBLE_EQ(First(ob_frogaddend)->y, 54);

  // Frogs that cannot merge: no sound, no notice.
  Frames(60);
  // What remains is one frog on each of rungs 1, 2 and 4 and two on rung 6, so no pair is left
  // that can merge.
  Tap(ob_frogadd);
  EXPECT_EQ(Frogs(6), 2);
  EXPECT_EQ(SoundCount("frogadd"), 0);
  EXPECT_EQ(Count(ob_frogaddend), 0);
}

TEST_F(FrogsTest, BuyWithoutEnoughMoneyStillMergesThePairsOnTheField) {
  MakeFrog(0);
  MakeFrog(0);
  // One short of the 3000 price, so the purchase fails while the merge still runs.
  gs.minemoney = 2999;
  Tap(ob_buyfrog);
  EXPECT_EQ(gs.minemoney, 2999);
  EXPECT_EQ(Frogs(0), 0);
  EXPECT_EQ(Frogs(1), 1);
  EXPECT_EQ(Count(ob_frogbuyend), 0);
  const std::vector<std::string> sounds = Sounds();
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "button"), 1);
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "frogadd"), 1);
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "s_jew"), 0);
}

struct PriceCase {
  double mineindex;
  double price;     // 0: none can be bought
  const char* label;  // nullptr: no label
};

// The level is rounded and then held inside the table: 2.5 takes row 3 (9000), -1 takes row 0
// (3000) and 5 takes row 4 (10000).
TEST_F(FrogsTest, PriceAndLabelFollowTheMineLevel) {
  const PriceCase cases[] = {
      {0, 3000, "3천개"},   {1, 5000, "5천개"},  {2, 7000, "6천개"}, {3, 9000, "7천개"},
      {4, 10000, "1만개"},  {2.5, 9000, "7천개"}, {-1, 3000, "3천개"}, {5, 10000, "1만개"},  // the nearest level
  };
  for (const PriceCase& c : cases) {
    SCOPED_TRACE(c.mineindex);
    gs = GameState{};
    gs.mineindex = c.mineindex;
    gs.danc = 2;
    Enter();
    Frames(1);
    std::vector<rt::TextCmd> label;
    for (const rt::TextCmd& t : Texts()) {
      // The label is recognised by its exact position, so a wrong text there fails the comparison
      // instead of going unnoticed.
      if (t.x == 895 && t.y == 55) label.push_back(t);
    }
    if (c.label) {
      ASSERT_EQ(label.size(), 1u);
      EXPECT_EQ(label[0].text, c.label);
      EXPECT_EQ(label[0].font, "f_score");
      EXPECT_EQ(label[0].color, rt::kBlack);
    } else {
      EXPECT_TRUE(label.empty());
    }
    const auto tickets = TextsSaying("x2");
    ASSERT_EQ(tickets.size(), 1u);
    EXPECT_DOUBLE_EQ(tickets[0].x, 848);
    EXPECT_DOUBLE_EQ(tickets[0].y, 47);

    if (c.price == 0) {
      gs.minemoney = 1e9;
      Tap(ob_buyfrog);
      EXPECT_EQ(Frogs(0), 0);
      EXPECT_EQ(gs.minemoney, 1e9);
      continue;
    }
    // One below the price must buy nothing; the exact price must buy one frog and leave zero.
    gs.minemoney = c.price - 1;
    Tap(ob_buyfrog);
    EXPECT_EQ(Frogs(0), 0);
    gs.minemoney = c.price;
    Tap(ob_buyfrog);
    EXPECT_EQ(Frogs(0), 1);
    EXPECT_EQ(gs.minemoney, 0);
    const rt::Instance* bought = First(ob_frog);
    // The landing place varies and the tap has already run frames, so the position is checked as a
    // range.
    EXPECT_TRUE(bought->x >= -7 && bought->x <= 225 && bought->y >= 400 && bought->y <= 490);
  }
}

TEST_F(FrogsTest, TutorialCountsEveryFifthBuyPressOnlyWhileItsOverlayIsUp) {
  // Both counters start dirty, so the zeros below prove that entering the room reset them.
  gs.checkfrog = 3;
  gs.frogcheck = 1;
  Enter();  // a new buy button starts the count afresh
  EXPECT_EQ(gs.checkfrog, 0);
  EXPECT_EQ(gs.frogcheck, 0);
  Tap(ob_buyfrog);
  EXPECT_EQ(gs.checkfrog, 0);

  gs.tutorial = tutorial::kField;  // the overlay shows only at its stage
  world_.Create(ob_tutorial1, 0, 0);
  ASSERT_EQ(Count(ob_tutorial1), 1);
  for (int press = 1; press <= 5; ++press) {
    Tap(ob_buyfrog);
    // The count wraps on the fifth press, giving 1, 2, 3, 4, 0, and that same press raises
    // `frogcheck`.
    EXPECT_EQ(gs.checkfrog, press % 5) << "press " << press;
    EXPECT_EQ(gs.frogcheck, press == 5 ? 1 : 0) << "press " << press;
  }
}

}  // namespace
}  // namespace frog::fieldtest
