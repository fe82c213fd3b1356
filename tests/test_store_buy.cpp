// The seven upgrade purchases: every level's price and money test, the strict entries, the mine
// gate of the mineral, the sold-out rule, the mine button's release trigger and the notices.
#include <limits>

#include "test_store_world.h"

namespace frog::store_test {
namespace {

using StoreBuy = StoreTest;
using SoundList = std::vector<std::string>;

// One row per purchase, so the loops below can drive any upgrade without naming its field: level
// is a pointer to a GameState member, and gs.*up.level reads or writes the right one. The number
// of prices is also the sold-out level, since a level equal to prices.size() has no next step to
// buy.
struct UpgradeExpect {
  const char* name;
  rt::KindId button;
  double GameState::*level;
  std::vector<double> prices;  // prices[L] buys level L + 1
  bool strict_at_1;            // level 1 wants strictly more than its price
};

// Tests pick rows by position: [1] is the mineral, [3] the arrow, [4] the fire and [5] the stone.
// Reordering or inserting rows silently points those tests at another upgrade.
std::vector<UpgradeExpect> Expected() {
  using namespace kind;
  return {
      {"mine", ob_buym, &GameState::mineindex, {4e6, 30e6, 240e6, 500e6}, false},
      {"mineral", ob_upcoin, &GameState::upcoin,
       {1e6, 2e6, 4e6, 6e6, 8e6, 10e6, 20e6, 40e6, 60e6, 80e6, 100e6, 200e6, 400e6, 600e6, 800e6, 1e9}, true},
      {"axe", ob_buyax, &GameState::axeindex, {2e6, 10e6, 80e6, 400e6}, true},
      {"arrow", ob_uparrow, &GameState::uparrow,
       {0.3e6, 0.5e6, 1e6, 2e6, 4e6, 8e6, 12e6, 23e6, 35e6, 70e6, 110e6, 180e6, 230e6, 300e6, 400e6, 500e6, 600e6,
        700e6, 1e9},
       true},
      {"fire", ob_upfire, &GameState::firedamage, {5e6, 50e6, 300e6, 500e6}, false},
      {"stone", ob_upstone, &GameState::upstone,
       {0.15e6, 0.25e6, 0.5e6, 1e6, 2e6, 4e6, 10e6, 20e6, 35e6, 60e6, 85e6, 100e6, 200e6, 300e6, 400e6, 500e6, 600e6,
        700e6, 1e9},
       true},
      {"arrow count", ob_uparrownumber, &GameState::uparrownumber, {10e6, 100e6, 1e9}, true},
  };
}

class Purchase : public StoreTest {
 protected:
  // One touch on the button in a fresh store, from the given level and money. The mine stands at
  // its top level (where the mine itself is not under test) so the mineral's gate never closes.
  void Touch(const UpgradeExpect& up, double level, double money) {
    // The record is rebuilt before each touch, so nothing bought or spent by an earlier case leaks
    // into this one. Level and money must be in place before Enter, because the store puts up its
    // buttons according to the record it finds. Enter also drops the sounds started so far, which
    // leaves only the tap's own sounds for the caller to read.
    gs = GameState{};
    if (up.button != kind::ob_buym) gs.mineindex = 4;
    gs.*up.level = level;
    gs.frogmoney = money;
    Enter();
    Tap(up.button);
  }
  int Count(rt::KindId kind) const { return world_.Count(kind); }
};

TEST_F(Purchase, EveryLevelSellsAtItsPriceAndRefusesAPennyLess) {
  for (const UpgradeExpect& up : Expected()) {
    for (size_t level = 0; level < up.prices.size(); ++level) {
      const double price = up.prices[level];
      // Strictness applies to level 1 alone. The axe at level 1 costs 10e6: exactly 10e6 is
      // refused, and 10e6 + 1 buys it and leaves 1.
      const bool strict = up.strict_at_1 && level == 1;
      SCOPED_TRACE(std::string(up.name) + " level " + std::to_string(level));

      Touch(up, level, price - 1);
      EXPECT_EQ(gs.*up.level, level);
      EXPECT_EQ(gs.frogmoney, price - 1);
      EXPECT_EQ(Count(kind::ob_moneyneedalarm), 1);
      EXPECT_EQ(Count(kind::ob_buyend), 0);
      // Taking the sounds also empties the list, so each check sees only what was started since
      // the last take or the last Enter.
      EXPECT_EQ(world_.TakeStartedSounds(), SoundList{"moneyalarm"});

      Touch(up, level, price);
      if (strict) {
        EXPECT_EQ(gs.*up.level, level) << "the exact price is not enough here";
        EXPECT_EQ(gs.frogmoney, price);
        EXPECT_EQ(Count(kind::ob_moneyneedalarm), 1);
        // This second Touch starts over with a new record and a new visit, so the refusal just
        // before it leaves neither its notice nor its "moneyalarm" behind. The shared checks below
        // therefore hold for both branches.
        Touch(up, level, price + 1);
        EXPECT_EQ(gs.frogmoney, 1);
      } else {
        EXPECT_EQ(gs.frogmoney, 0);
      }
      EXPECT_EQ(gs.*up.level, level + 1);
      EXPECT_EQ(Count(kind::ob_buyend), 1);
      EXPECT_EQ(Count(kind::ob_moneyneedalarm), 0);
      EXPECT_EQ(world_.TakeStartedSounds(), (SoundList{"buy", "buy"})) << "the button's and the notice's";
    }
  }
}

TEST_F(Purchase, NoticesStandAtTheirPlacesAndFadeOutInTheirTime) {
  // At level 0 the stone costs 0.15e6, so 1e9 brings up the purchase notice and 0 the refusal.
  const UpgradeExpect stone = Expected()[5];
  struct Case {
    double money;
    rt::KindId notice;
    double x, y;
    int frames;  // frames the notice is seen, counting the one of the touch
  };
  for (const Case& c : {Case{1e9, kind::ob_buyend, 192, 0, 67}, Case{0, kind::ob_moneyneedalarm, 288, 0, 50}}) {
    gs = GameState{};
    gs.frogmoney = c.money;
    Enter();
    // The press is held instead of tapped so that the notice can be looked at after its very first
    // frame.
    PressOn(stone.button);
    Frames(1);
    const rt::Instance* notice = First(c.notice);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->x, c.x);
    EXPECT_EQ(notice->y, c.y);
    Release();
    // One frame has already run, so this brings the total to c.frames - 1 with the notice still
    // there, and the next frame must remove it. For ob_buyend that is 1 + 65 frames standing and
    // gone after the 67th.
    Frames(c.frames - 2);
    EXPECT_EQ(world_.Count(c.notice), 1) << world_.KindName(c.notice);
    Frames(1);
    EXPECT_EQ(world_.Count(c.notice), 0) << world_.KindName(c.notice);
  }
}

TEST_F(Purchase, ThreeQuickFailedTouchesShowThreeNoticesFadingEachOnItsOwn) {
  Enter();
  for (int i = 0; i < 3; ++i) Tap(kind::ob_upstone);
  const std::vector<rt::Instance*> notices = world_.List(kind::ob_moneyneedalarm);
  ASSERT_EQ(notices.size(), 3u);
  // Each notice fades from its own start, so the later one is less faded. This relies on List
  // giving them in order of creation.
  EXPECT_GT(notices[1]->alpha, notices[0]->alpha);
  EXPECT_GT(notices[2]->alpha, notices[1]->alpha);
  EXPECT_EQ(world_.TakeStartedSounds(), (SoundList{"moneyalarm", "moneyalarm", "moneyalarm"}));
  // The three taps took two frames each, so this ends frame 50, when the first notice goes. The
  // second and third began two and four frames later and go at frames 52 and 54, which the four
  // frames below cover.
  Frames(50 - 6);
  EXPECT_EQ(world_.Count(kind::ob_moneyneedalarm), 2);
  Frames(4);
  EXPECT_EQ(world_.Count(kind::ob_moneyneedalarm), 0);
}

TEST_F(Purchase, TheMineralWaitsForTheMineAtItsFourCaps) {
  struct Gate {
    int upcoin, mineindex;
  };
  const UpgradeExpect mineral = Expected()[1];
  // Each pair is a mineral level and the mine level needed to leave it: going from upcoin 2 to 3
  // needs mineindex 1, from 6 to 7 needs 2, and so on.
  for (const Gate& gate : {Gate{2, 1}, Gate{6, 2}, Gate{9, 3}, Gate{12, 4}}) {
    SCOPED_TRACE("upcoin " + std::to_string(gate.upcoin));
    // Both no money and plenty must give the same mine notice. That pins the order of the tests:
    // the gate comes first, the price after it.
    for (double money : {0.0, 1e12}) {
      gs = GameState{};
      gs.upcoin = gate.upcoin;
      gs.mineindex = gate.mineindex - 1;
      gs.frogmoney = money;
      Enter();
      Tap(kind::ob_upcoin);
      EXPECT_EQ(gs.upcoin, gate.upcoin);
      EXPECT_EQ(gs.frogmoney, money) << "nothing is charged";
      ASSERT_EQ(world_.Count(kind::ob_mineupcoinupalarm), 1);
      EXPECT_EQ(First(kind::ob_mineupcoinupalarm)->x, 192);
      EXPECT_EQ(First(kind::ob_mineupcoinupalarm)->y, -32);
      EXPECT_EQ(world_.Count(kind::ob_moneyneedalarm), 0) << "the money is not looked at";
      EXPECT_EQ(world_.Count(kind::ob_buyend), 0);
    }
    gs = GameState{};
    gs.upcoin = gate.upcoin;
    gs.mineindex = gate.mineindex;
    // The exact price is enough here, because the mineral's strict level is 1 and the gated ones
    // are 2, 6, 9 and 12.
    gs.frogmoney = mineral.prices[static_cast<size_t>(gate.upcoin)];
    Enter();
    Tap(kind::ob_upcoin);
    EXPECT_EQ(gs.upcoin, gate.upcoin + 1) << "with the mine high enough it sells";
    EXPECT_EQ(world_.Count(kind::ob_mineupcoinupalarm), 0);
  }
  // These are the other twelve levels. The gate holds at the four levels only, not from them
  // upwards: a mineral already at 3 sells with the mine at 0. The extra 1 in the money is for
  // level 1, which wants more than its price.
  for (int upcoin : {0, 1, 3, 4, 5, 7, 8, 10, 11, 13, 14, 15}) {
    gs = GameState{};
    gs.upcoin = upcoin;
    gs.frogmoney = mineral.prices[static_cast<size_t>(upcoin)] + 1;
    Enter();
    Tap(kind::ob_upcoin);
    EXPECT_EQ(gs.upcoin, upcoin + 1) << "no gate at upcoin " << upcoin << " with the mine at level 0";
  }
}

TEST_F(Purchase, TheButtonThatSoldTheLastLevelStaysUntilTouchedAgainAndIsAbsentNextTime) {
  gs.uparrow = 18;
  gs.frogmoney = 1e9;
  Enter();
  Tap(kind::ob_uparrow);
  EXPECT_EQ(gs.uparrow, 19);
  EXPECT_EQ(gs.frogmoney, 0);
  ASSERT_NE(Find(kind::ob_uparrow), nullptr) << "it stays until touched once more";
  EXPECT_EQ(First(kind::ob_arrowback)->frame(), 2) << "the card is sold out once the touch ends";
  // Long enough for the purchase notice, gone by its 67th frame, to disappear. Otherwise the count
  // of notices below would still include it.
  Frames(70);
  world_.TakeStartedSounds();
  // With money in hand, the next touch cannot be turned down for lack of it; what is tested is
  // that the button removes itself, charging nothing and making no sound.
  gs.frogmoney = 5e9;
  Tap(kind::ob_uparrow);
  EXPECT_EQ(world_.Count(kind::ob_uparrow), 0);
  EXPECT_EQ(gs.frogmoney, 5e9);
  EXPECT_EQ(world_.Count(kind::ob_moneyneedalarm) + world_.Count(kind::ob_buyend), 0);
  EXPECT_TRUE(world_.TakeStartedSounds().empty());

  for (const UpgradeExpect& up : Expected()) {
    gs = GameState{};
    gs.*up.level = static_cast<double>(up.prices.size());
    Enter();
    EXPECT_EQ(world_.Count(up.button), 0) << up.name << ": a sold-out upgrade has no button";
    // Only the sold-out upgrade loses its button; the other six stay on sale.
    EXPECT_EQ(world_.Count(kind::ob_buym) + world_.Count(kind::ob_upcoin) + world_.Count(kind::ob_buyax) +
                  world_.Count(kind::ob_uparrow) + world_.Count(kind::ob_upfire) + world_.Count(kind::ob_upstone) +
                  world_.Count(kind::ob_uparrownumber),
              6);
  }
}

TEST_F(Purchase, TheMineButtonBuysOnlyWhenATouchEndsOverIt) {
  using kind::ob_buym;
  gs.frogmoney = 4e6;
  Enter();
  PressOn(ob_buym);
  Frames(1);
  EXPECT_EQ(gs.mineindex, 0) << "pressing alone buys nothing";
  const rt::Instance* button = First(ob_buym);
  // The finger keeps the x of the button and changes only y, so the strip does not scroll and the
  // release surely falls outside the button.
  Move(button->Box().CentreX(), 120);  // slid off upwards: the strip stays put
  Frames(1);
  Release();
  Frames(1);
  EXPECT_EQ(gs.mineindex, 0);
  EXPECT_EQ(world_.Count(kind::ob_moneyneedalarm) + world_.Count(kind::ob_buyend), 0);

  PressOn(ob_buym);
  Frames(1);
  Release();
  Frames(1);
  EXPECT_EQ(gs.mineindex, 1) << "a press and release on it buys";

  // A drag of the strip that begins on the card and ends with the finger over the button.
  gs.frogmoney = 30e6;
  Enter();
  Press(700, 300);
  Frames(1);
  Move(650, 300);
  Frames(1);
  ASSERT_DOUBLE_EQ(StripX(), -50);
  EXPECT_EQ(gs.mineindex, 1);
  MoveOnto(ob_buym);
  Frames(1);
  // Where the press began does not matter, only where it ends. At level 1 the mine costs 30e6 and
  // is not strict, so the exact price buys it.
  Release();
  Frames(1);
  EXPECT_EQ(gs.mineindex, 2);
  EXPECT_EQ(gs.frogmoney, 0);
}

TEST_F(Purchase, TheOthersBuyAsSoonAsTheFingerTouchesThem) {
  // The first arrow level costs 0.3e6, so the money suffices and the level can change on the frame
  // of the press.
  gs.frogmoney = 1e6;
  Enter();
  PressOn(kind::ob_uparrow);
  Frames(1);
  EXPECT_EQ(gs.uparrow, 1) << "bought before the finger lifts";
  EXPECT_EQ(First(kind::ob_uparrow)->frame(), 1) << "and shown pressed";
  Release();
  Frames(1);
  EXPECT_EQ(First(kind::ob_uparrow)->frame(), 0);
}

TEST_F(Purchase, FrogMoneyNeverGoesBelowZeroAndStrangeMoneyBuysNothing) {
  const UpgradeExpect fire = Expected()[4];
  // Plain subtraction would leave -0.000001, so the expected 0 shows that the money is clamped
  // after paying.
  Touch(fire, 0, 5e6 - 0.000001);  // within the tolerance of the price: the test passes
  EXPECT_EQ(gs.firedamage, 1);
  EXPECT_EQ(gs.frogmoney, 0);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Comparisons such as < and >= are false for NaN, so a refusal written as "money < price" would
  // let it through; the sale must depend on a test that NaN fails. The money is not compared
  // afterwards, as NaN does not equal even itself.
  for (double money : {-5e6, nan}) {
    Touch(fire, 0, money);
    EXPECT_EQ(gs.firedamage, 0);
    EXPECT_EQ(world_.Count(kind::ob_moneyneedalarm), 1);
  }
}

// A damaged level reads as the nearest level of the table: below it sells the first step, above it
// is sold out, between two levels it sells the step after the nearer one.
TEST_F(Purchase, ALevelOutsideThePriceTableReadsAsTheNearestLevel) {
  const UpgradeExpect arrow = Expected()[3];
  // The tie at 2.5 goes up to 3, so it pays prices[3], 2e6, and ends at 4. Level -1 reads as 0,
  // pays 0.3e6 and ends at 1. For 25 and 1e300 a paid of 0 marks the row as sold out, and the odd
  // level must not be needed by any button.
  const struct {
    double level;
    double after;  // the level once bought; the same when sold out
    double paid;
  } cases[] = {{2.5, 4, arrow.prices[3]}, {-1, 1, arrow.prices[0]}, {25, 25, 0}, {1e300, 1e300, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE("uparrow " + std::to_string(c.level));
    if (c.paid == 0) {  // sold out: the store puts up no button to touch
      gs = GameState{};
      gs.mineindex = 4;
      gs.uparrow = c.level;
      Enter();
      EXPECT_EQ(Find(kind::ob_uparrow), nullptr);
      continue;
    }
    Touch(arrow, c.level, 1e12);
    EXPECT_EQ(gs.uparrow, c.after);
    EXPECT_EQ(gs.frogmoney, 1e12 - c.paid);
    EXPECT_EQ(world_.Count(kind::ob_moneyneedalarm), 0);
    EXPECT_EQ(world_.Count(kind::ob_buyend), 1);
  }
  // The price is that of level 3, and the result is a whole 4: the dust is not carried over into
  // the new level.
  Touch(arrow, 3.0000001, 2e6);  // arithmetic dust on a whole level still reads as that level
  EXPECT_EQ(gs.uparrow, 4);
}

}  // namespace
}  // namespace frog::store_test
