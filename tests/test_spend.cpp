// Paying with a currency: the one helper's tolerance and clamp, and every purchase of the game going
// through it, so that a balance a hair under the price pays it and leaves 0, never a hair below.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "game_world.h"
#include "state/spend.h"

namespace frog {
namespace {

using namespace kind;

constexpr double kHair = 0.000001;  // well inside the comparison tolerance
constexpr double kShort = 0.0001;   // well outside it

TEST(Spend, PaysWithinTheToleranceAndNeverLeavesLessThanZero) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double held, price;
    bool paid;
    double after;
  } cases[] = {
      {150, 100, true, 50},          {100, 100, true, 0},       {100 - kHair, 100, true, 0},
      {100 + kHair, 100, true, kHair}, {100 - kShort, 100, false, 100 - kShort},
      {0, 0, true, 0},               {-5, 0, false, -5},        {nan, 3, false, nan},
      {1e15, 1e15, true, 0},  // where the tolerance is below the precision, the exact price still pays
  };
  for (const Case& c : cases) {
    double held = c.held;
    EXPECT_EQ(CanAfford(c.held, c.price), c.paid) << c.held << " for " << c.price;
    EXPECT_EQ(Spend(held, c.price), c.paid) << c.held << " for " << c.price;
    if (std::isnan(c.after)) {
      EXPECT_TRUE(std::isnan(held));
    } else {
      EXPECT_NEAR(held, c.after, 1e-9) << c.held << " for " << c.price;
      if (c.paid) {
        EXPECT_FALSE(std::signbit(held)) << "a paid price leaves no negative hair";
      }
    }
  }
}

// Each purchase of the game: where it stands, what it costs in which currency, and what it gives.
struct Purchase {
  const char* name;
  Room room;
  rt::KindId button;  // kNone: the purchase runs by itself in the next frame
  double GameState::*currency;
  double price;
  std::function<void()> prepare;
  std::function<bool(testing::GameWorld&)> bought;
};

std::vector<Purchase> Purchases() {
  return {
      {"a frog", kRoomKorea, ob_buyfrog, &GameState::minemoney, 3000, [] {},
       [](testing::GameWorld& g) { return g.Count(ob_frog) == 1; }},
      {"a mine health step", kRoomKorea, ob_minehpup, &GameState::jew, 3, [] {},
       [](testing::GameWorld&) { return gs.minehpbarvar == 1; }},
      {"a mine repair", kRoomKorea, ob_minehpheal, &GameState::jew, 1, [] { gs.hpmine = 100; },
       [](testing::GameWorld&) { return gs.hpmine == 130; }},
      {"a dance ticket", kRoomTrade, ob_danceprice, &GameState::jew, 3, [] {},
       [](testing::GameWorld&) { return gs.danc == 1; }},
      {"the broom", kRoomTrade, ob_broomprice, &GameState::jew, 5, [] {},
       [](testing::GameWorld&) { return gs.broom == 1; }},
      {"a dance party", kRoomKorea, ob_bulbcreate, &GameState::danc, 1, [] {},
       [](testing::GameWorld& g) { return g.Count(ob_bulbback) == 1; }},
      {"a jewel for leaves", kRoomKorea, kNone, &GameState::leaf, 100, [] {},
       [](testing::GameWorld& g) { return g.Count(ob_jewjew) == 1; }},
      {"a promotion", kRoomTrade, ob_ghost, &GameState::honor, 450, [] { gs.levelupboss = 1; },
       [](testing::GameWorld&) { return gs.uplevel == 1; }},
  };
}

class SpendSites : public testing::GameTest {
 protected:
  void Try(const Purchase& p, double held) {
    gs = GameState{};
    gs.tutorial = tutorial::kFinished;
    p.prepare();
    world_.EnterRoomNow(p.room);
    Frames(1);
    for (rt::KindId carried : {ob_anyfrog, ob_jewjew, ob_bulbback}) world_.RemoveAll(carried);
    gs.*p.currency = held;
    if (p.button == kNone) {
      Frames(1);
    } else {
      ASSERT_NE(First(p.button), nullptr) << p.name << ": no button in the room";
      Tap(p.button);
    }
  }
};

TEST_F(SpendSites, EveryPurchasePaysAHairUnderItsPriceAndLeavesZero) {
  for (const Purchase& p : Purchases()) {
    SCOPED_TRACE(p.name);
    Try(p, p.price - kHair);
    EXPECT_TRUE(p.bought(*this));
    EXPECT_EQ(gs.*p.currency, 0.0);
    EXPECT_FALSE(std::signbit(gs.*p.currency));
    Try(p, p.price - kShort);
    EXPECT_FALSE(p.bought(*this));
    EXPECT_EQ(gs.*p.currency, p.price - kShort);
  }
}

}  // namespace
}  // namespace frog
