// The store's tables as the game's design states them, typed out here: every upgrade's prices, money
// test, trigger and places, the mineral upgrade's mine gate, and every text a card shows by level.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "pinned_rows.h"
#include "store/store_tables.h"

namespace frog {
namespace {

// nullptr: the level draws nothing there.
using Texts = std::vector<const char*>;

// Fields passed to PIN share their names with UpgradeDef. The name field is used only in failure
// messages.
struct UpgradeWant {
  Upgrade upgrade;
  const char* name;
  double GameState::*level;
  std::vector<double> prices;  // prices[L] buys level L + 1
  int strict_level;            // the level whose money test wants strictly more; -1 none
  bool buys_on_release;
  bool mine_gated;
  double card_dx, button_dx, price_dx;
  // One entry longer than prices, since the maximum level still has a card but nothing left to
  // buy: the mine has 4 prices and 5 texts, the last nullptr.
  Texts price_texts;  // by level, the maximum included
};

const std::vector<UpgradeWant>& WantedUpgrades() {
  // Built on the first call and kept for the whole run, so the references the tests take into it
  // stay valid and later calls get the same rows.
  static const std::vector<UpgradeWant> want = {
      {Upgrade::kMine, "mine", &GameState::mineindex,
       {4000000, 30000000, 240000000, 500000000},
       -1, true, false, 552, 681, 688,
       {"400만원", "3000만원", "2억4000만원", "5억원", nullptr}},
      {Upgrade::kMineral, "mineral", &GameState::upcoin,
       {1000000, 2000000, 4000000, 6000000, 8000000, 10000000, 20000000, 40000000, 60000000, 80000000,
        100000000, 200000000, 400000000, 600000000, 800000000, 1000000000},
       1, false, true, 843, 970, 978,
       {"100만원", "200만원", "400만원", "600만원", "800만원", "1000만원", "2000만원", "4000만원", "6000만원",
        "8000만원", "1억원", "2억원", "4억원", "6억원", "8억원", "10억원", nullptr}},
      {Upgrade::kAxe, "axe", &GameState::axeindex,
       {2000000, 10000000, 80000000, 400000000},
       1, false, false, 1132, 1261, 1268,
       {"200만원", "천만원", "8천만원", "4억원", nullptr}},
      {Upgrade::kArrow, "arrow", &GameState::uparrow,
       {300000, 500000, 1000000, 2000000, 4000000, 8000000, 12000000, 23000000, 35000000, 70000000, 110000000,
        180000000, 230000000, 300000000, 400000000, 500000000, 600000000, 700000000, 1000000000},
       1, false, false, 1421, 1551, 1553,
       {"30만원", "50만원", "100만원", "200만원", "400만원", "800만원", "1200만원", "2300만원", "3500만원",
        "7000만원", "1억1000만원", "1억8000만원", "2억3000만원", "3억원", "4억원", "5억원", "6억원", "7억원",
        "10억원", nullptr}},
      {Upgrade::kFire, "fire", &GameState::firedamage,
       {5000000, 50000000, 300000000, 500000000},
       -1, false, false, 1710, 1841, 1843,
       {"500만원", "5000만원", "3억원", "5억원", nullptr}},
      {Upgrade::kStone, "stone", &GameState::upstone,
       {150000, 250000, 500000, 1000000, 2000000, 4000000, 10000000, 20000000, 35000000, 60000000, 85000000,
        100000000, 200000000, 300000000, 400000000, 500000000, 600000000, 700000000, 1000000000},
       1, false, false, 1999, 2131, 2133,
       {"15만원", "25만원", "50만원", "100만원", "200만원", "400만원", "1000만원", "2000만원", "3500만원",
        "6000만원", "8500만원", "1억원", "2억원", "3억원", "4억원", "5억원", "6억원", "7억원", "10억", nullptr}},
      // The arrow count alone says it is sold out in its price row.
      {Upgrade::kArrowCount, "arrow count", &GameState::uparrownumber,
       {10000000, 100000000, 1000000000},
       1, false, false, 2290, 2421, 2423,
       {"1000만원", "1억원", "10억원", "매진"}},
  };
  return want;
}

// Makes two texts comparable by content and keeps the null case apart: nullptr becomes the bare
// word nothing, while an empty string becomes a pair of quotes. Building a std::string straight
// from nullptr would be undefined behaviour.
std::string Said(const char* s) { return s ? '"' + std::string(s) + '"' : "nothing"; }

TEST(PinnedTables, UpgradePricesTestsAndPlaces) {
  // Rows are looked up by their Upgrade below, so their order is not pinned; this count is what
  // reveals an upgrade added to the store but not here.
  ASSERT_EQ(Upgrades().size(), WantedUpgrades().size());
  for (const UpgradeWant& w : WantedUpgrades()) {
    const UpgradeDef& got = UpgradeOf(w.upgrade);
    const std::string where = std::string("the ") + w.name + " upgrade";
    EXPECT_TRUE(got.level == w.level) << where << ": the level value it raises";
    // The maximum level must equal the number of prices, as one price buys one level: 16 for the
    // mineral, 3 for the arrow count. Fatal, because the loop below indexes got.prices up to that
    // number.
    ASSERT_EQ(got.max_level(), static_cast<int>(w.prices.size())) << where << ": its maximum level";
    for (size_t l = 0; l < w.prices.size(); ++l) {
      EXPECT_EQ(got.prices[l], w.prices[l]) << where << ": the price of level " << l << " to " << l + 1;
    }
    PIN(got, w, strict_level, where);
    PIN(got, w, buys_on_release, where);
    PIN(got, w, mine_gated, where);
    PIN(got, w, card_dx, where);
    PIN(got, w, button_dx, where);
    PIN(got, w, price_dx, where);
    // Fatal for the same reason as the level check: the loop reads got.price_texts at each wanted
    // index, the maximum level included.
    ASSERT_EQ(got.price_texts.size(), w.price_texts.size()) << where << ": price texts";
    for (size_t l = 0; l < w.price_texts.size(); ++l) {
      EXPECT_EQ(Said(got.price_texts[l]), Said(w.price_texts[l])) << where << ": the price text at level " << l;
    }
  }
}

TEST(PinnedTables, MineralGate) {
  // Each upcoin is one less than the mineral level named in the mine cap text of the mine level
  // before: {2, 1} goes with the cap of 3 shown at mineindex 0, {6, 2} with the cap of 7 at
  // mineindex 1. The last cap, 17, is upcoin 16, the mineral maximum, so it needs no gate.
  const MineGate want[] = {{2, 1}, {6, 2}, {9, 3}, {12, 4}};
  ASSERT_EQ(MineGates().size(), std::size(want));
  for (size_t i = 0; i < std::size(want); ++i) {
    const std::string where = "gate " + std::to_string(i);
    PIN(MineGates()[i], want[i], upcoin, where);
    PIN(MineGates()[i], want[i], mineindex, where);
  }
}

// One text position on a card with its wording by level. An upgrade may own several of these, as
// fire has three, so what tells them apart in failure messages.
struct CardTextWant {
  Upgrade upgrade;
  const char* what;
  double dx, dy;
  Texts by_level;
};

TEST(PinnedTables, StoreCardTexts) {
  // Nothing for upcoin 0 to 15; the copy below adds the one text for upcoin 16, which gives the 17
  // entries the mineral needs.
  const Texts none16(16, nullptr);
  Texts mineral_top = none16;
  mineral_top.push_back("만렙");
  // Twenty entries for uparrow 0 to 19: fourteen of +0.5, four of +2, one of +4, and the closing
  // word at the maximum, where no gain is left.
  const Texts arrow_gain = {"+0.5", "+0.5", "+0.5", "+0.5", "+0.5", "+0.5", "+0.5", "+0.5", "+0.5", "+0.5",
                            "+0.5", "+0.5", "+0.5", "+0.5", "+2!",  "+2!",  "+2!",  "+2!",  "+4!!", "대박"};
  Texts arrow_now(20, nullptr);
  // Only these seven levels show a total; the rest stay nullptr. The totals agree with the gains
  // above when counted from 1: at level 5, 1 + 5 * 0.5 = 3.5; at level 15, 1 + 14 * 0.5 + 2 = 10;
  // at level 19, 16 + 4 = 20.
  for (const auto& [level, text] : std::vector<std::pair<int, const char*>>{
           {2, "공격력:2"}, {5, "공격력:3.5"}, {9, "공격력:5.5"}, {12, "공격력:7"}, {15, "공격력:10"},
           {18, "공격력:16"}, {19, "공격력:20!"}}) {
    arrow_now[static_cast<size_t>(level)] = text;
  }
  const std::vector<CardTextWant> want = {
      {Upgrade::kMine, "mine gain", 733, 182, {"+4개", "+4개", "+3개", "+3개", "매진!"}},
      {Upgrade::kMine, "mine cap", 625, 223,
       {"광물3레밸까지", "광물7레밸까지", "광물10레밸까지", "광물13레밸까지", "광물17레밸까지"}},
      {Upgrade::kMineral, "mineral worth", 1061, 182,
       {"200개", "250개", "300개", "350개", "400개", "450개", "600개", "700개", "800개", "900개", "1000개",
        "1200개", "1400개", "1600개", "1800개", "2000개", "매진"}},
      {Upgrade::kMineral, "mineral top", 915, 224, mineral_top},
      {Upgrade::kAxe, "axe gain", 1328, 182, {"+33%", "+33%", "+50%", "+50%", "매진"}},
      {Upgrade::kArrow, "arrow gain", 1648, 176, arrow_gain},
      {Upgrade::kArrow, "arrow now", 1491, 219, arrow_now},
      {Upgrade::kFire, "fire burn gain", 1915, 130, {"+1", "+2", "+4", "+12", "품절"}},
      {Upgrade::kFire, "fire slow gain", 1935, 176, {"+10%", "+10%", "+10%", "+10%", "만렙!"}},
      {Upgrade::kFire, "fire now", 1788, 220, {"1/s,10%감소", "2/s,20%감소", "4/s,30%감소", "8/s,40%감소", "20/s,50%감소"}},
      {Upgrade::kStone, "stone hit", 2228, 185,
       {":5", ":7", ":10", ":12", ":15", ":17", ":20", ":22", ":25", ":27", ":30", ":32", ":35", ":37", ":40", ":50",
        ":60", ":70", ":80", "만렙"}},
      {Upgrade::kArrowCount, "arrows per throw", 2523, 173, {"3개", "4개", "5개", "6개"}},
  };
  ASSERT_EQ(CardTexts().size(), want.size());
  // Matched by position, unlike the upgrades, because the Upgrade alone does not identify a text.
  // Reordering CardTexts() therefore means reordering want as well.
  for (size_t i = 0; i < want.size(); ++i) {
    const CardText& got = CardTexts()[i];
    const CardTextWant& w = want[i];
    const std::string where = std::string("the ") + w.what + " text";
    EXPECT_EQ(static_cast<int>(got.upgrade), static_cast<int>(w.upgrade)) << where << ": its card";
    PIN(got, w, dx, where);
    PIN(got, w, dy, where);
    // A list one entry short would be read past its end at the maximum level, so a wrong length
    // stops the test here.
    ASSERT_EQ(got.by_level.size(), w.by_level.size()) << where << ": one entry per level";
    for (size_t l = 0; l < w.by_level.size(); ++l) {
      EXPECT_EQ(Said(got.by_level[l]), Said(w.by_level[l])) << where << " at level " << l;
    }
  }
  // One height serves the price row of all the cards, so it is checked once, outside the loop;
  // only price_dx differs by upgrade.
  EXPECT_EQ(kPriceDy, 260) << "the price row";
}

}  // namespace
}  // namespace frog
