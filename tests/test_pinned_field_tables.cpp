// The field's and the book's tables as the game's design states them, typed out here: the frogs, their
// coins, income and price; the mine's looks, digging, ore and health; the care and party prices; the
// achievements with their tiers, rewards and texts. A value changed in a code table fails here.
#include <gtest/gtest.h>

#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "book/achievement_tables.h"
#include "frogs/care_tables.h"
#include "frogs/frog_tables.h"
#include "mining/mine_health_tables.h"
#include "mining/mining_tables.h"
#include "pinned_rows.h"
#include "state/mine_health.h"

namespace frog {
namespace {

using namespace kind;
using testing::NameOf;

// A named number of a table and what it must be.
struct Scalar {
  // Printed when a row fails, because got and want reach the shared loop as bare numbers and would
  // not say which constant is off.
  const char* name;
  // The table's value comes first and the pinned one second. Both are double, so whole numbers and
  // fractions such as 7.5 fit one list, but the compiler cannot notice the two being swapped.
  double got, want;
};

// Compares exactly, with no tolerance, so a constant must equal the typed literal. EXPECT_EQ does
// not stop the loop, so one run reports each number that differs.
void ExpectScalars(std::initializer_list<Scalar> scalars) {
  for (const Scalar& s : scalars) EXPECT_EQ(s.got, s.want) << s.name;
}

// The wanted rows use the table's own FrogRow type and are filled by position, so the order of its
// fields matters here. A field added to FrogRow is checked only once a PIN line below names it.
TEST(PinnedTables, FrogsTheirCoinsAndIncome) {
  // In the order of the merge ladder, lowest first.
  const frogs::FrogRow want[] = {
      {ob_frog, 0.4, ob_frogmoney1, 150, 0.25, 150},
      {ob_frog2, 0.4, ob_frogmoney2, 400, 0.26, 400},
      {ob_frog3, 0.6, ob_frogmoney3, 1000, 0.27, 1000},
      {ob_frog4, 0.53, ob_frogmoney4, 2500, 0.29, 2500},
      {ob_frog5, 0.6, ob_frogmoney5, 7500, 0.31, 7000},  // the income text counts 7000, the coin pays 7500
      {ob_frog6, 0.6, ob_frogmoney6, 20000, 0.33, 20000},
      {ob_frog7, 0.63, ob_frogmoney7, 50000, 0.35, 50000},
  };
  // Fatal, since the loop indexes kFrogs by the wanted length: a shorter table would be read past
  // its end, and a longer one would leave its last frogs unpinned.
  ASSERT_EQ(frogs::kFrogs.size(), std::size(want));
  for (size_t rung = 0; rung < std::size(want); ++rung) {
    const frogs::FrogRow& got = frogs::kFrogs[rung];
    // Names the frog wanted on the rung, not the one found, so two swapped rows show up as two
    // rungs that each lack their own frog.
    const std::string where = "rung " + std::to_string(rung) + " (" + NameOf(want[rung].frog) + ")";
    PIN_KIND(got, want[rung], frog, where);
    PIN(got, want[rung], scale, where);
    PIN_KIND(got, want[rung], coin, where);
    PIN(got, want[rung], coin_value, where);
    PIN(got, want[rung], coin_scale, where);
    PIN(got, want[rung], income_rate, where);
  }
}

// The row index is the mineindex, 0 to 4, so the order of the rows is pinned along with their
// content. Price and label are compared separately because neither can be derived from the other.
TEST(PinnedTables, FrogPriceByMineLevel) {
  // The labels of mine levels 2 and 3 read lower than the price.
  const frogs::FrogPrice want[] = {{3000, "3천개"}, {5000, "5천개"}, {7000, "6천개"}, {9000, "7천개"}, {10000, "1만개"}};
  ASSERT_EQ(frogs::kFrogPrices.size(), std::size(want));
  for (size_t level = 0; level < std::size(want); ++level) {
    const std::string where = "mineindex " + std::to_string(level);
    PIN(frogs::kFrogPrices[level], want[level], price, where);
    PIN_TEXT(frogs::kFrogPrices[level], want[level], label, where);
  }
}

TEST(PinnedTables, FrogWalkingCoinsAndCare) {
  using namespace frogs;
  // Related numbers are typed out, not computed from each other: the dance interval of 7.5 is a
  // quarter of the usual 30, but changing only one of them fails only its own row.
  ExpectScalars({
      {"frog line y", kWalkY, 470},
      {"edge x", kEdgeX, 0},
      {"turn x", kTurnX, 250},
      {"slowest walk", kWalkMin, 4},
      {"fastest walk", kWalkMax, 7},
      {"slowest dance from the edge", kDanceFromEdgeMin, 10},
      {"fastest dance from the edge", kDanceFromEdgeMax, 15},
      {"slowest dance from the mine", kDanceFromMineMin, 10},
      {"fastest dance from the mine", kDanceFromMineMax, 14},
      {"spin a frame", kSpinStep, 10},
      {"coin interval", kCoinInterval, 30},
      {"coin interval at a dance", kDanceCoinInterval, 7.5},
      {"coin target x", kCoinTargetX, 160},
      {"coin target y", kCoinTargetY, -500},
      {"coin speed", kCoinSpeed, 10},
      {"leaf worth", kLeafWorth, 1},
      {"sleep item worth", kSleepItemWorth, 3},
      {"sleep items that silence the frogs", kSleepItemsThatSilence, 5},
      {"leaves per field jewel", kLeavesPerJewel, 100},
      {"broom price in jewels", kBroomPrice, 5},
      {"dance ticket price in jewels", kTicketPrice, 3},
      {"party length in frames", kPartyLength, 900},
  });
}

TEST(PinnedTables, MineLooksDiggingAndOre) {
  const mining::MineLook looks[] = {
      {1, 0.73, 0.83, 195, 199}, {2, 0.76, 0.86, 193, 188}, {3, 0.79, 0.89, 191, 178}, {4, 0.82, 0.92, 190, 167}};
  ASSERT_EQ(mining::kMineLooks.size(), std::size(looks));
  for (size_t i = 0; i < std::size(looks); ++i) {
    // The looks start at mineindex 1: row 0 is mineindex 1 and row 3 is mineindex 4, while
    // mineindex 0 has no row. The wanted frame equals the mineindex, so a shifted table fails on
    // it too.
    const std::string where = "mineindex " + std::to_string(i + 1);
    PIN(mining::kMineLooks[i], looks[i], frame, where);
    PIN(mining::kMineLooks[i], looks[i], xscale, where);
    PIN(mining::kMineLooks[i], looks[i], yscale, where);
    PIN(mining::kMineLooks[i], looks[i], x, where);
    PIN(mining::kMineLooks[i], looks[i], y, where);
  }
  // One row per axeindex, normal interval first. Dancing halves the interval, as in 6 to 3 or 3 to
  // 1.5, except at axeindex 4, where both are 1; a formula would get that last row wrong.
  const mining::DigInterval dig[] = {{6, 3}, {4, 2}, {3, 1.5}, {2, 1}, {1, 1}};
  ASSERT_EQ(mining::kDigIntervals.size(), std::size(dig));
  for (size_t i = 0; i < std::size(dig); ++i) {
    const std::string where = "axeindex " + std::to_string(i);
    PIN(mining::kDigIntervals[i], dig[i], normal, where);
    PIN(mining::kDigIntervals[i], dig[i], dancing, where);
  }
  // Seventeen rows for upcoin 0 to 16. The steps are uneven (50 up to 450, then 600), and the text
  // is its own literal in the table, so value and text can drift apart and are both pinned.
  const mining::OreValue ore[] = {
      {150, "+150"},   {200, "+200"},   {250, "+250"},   {300, "+300"},   {350, "+350"},   {400, "+400"},
      {450, "+450"},   {600, "+600"},   {700, "+700"},   {800, "+800"},   {900, "+900"},   {1000, "+1000"},
      {1200, "+1200"}, {1400, "+1400"}, {1600, "+1600"}, {1800, "+1800"}, {2000, "+2000"},
  };
  ASSERT_EQ(mining::kOreValues.size(), std::size(ore));
  for (size_t i = 0; i < std::size(ore); ++i) {
    const std::string where = "upcoin " + std::to_string(i);
    PIN(mining::kOreValues[i], ore[i], value, where);
    PIN_TEXT(mining::kOreValues[i], ore[i], text, where);
  }
}

TEST(PinnedTables, MineHealthAndItsJewelPrices) {
  ExpectScalars({
      {"base health", kMineBaseHealth, 300},
      {"health a step", kMineHealthStep, 20},
      {"step price in jewels", mining::kStepPrice, 3},
      {"repair price in jewels", mining::kRepairPrice, 1},
      {"health a repair", mining::kRepairHealth, 30},
  });
  // The first pair is written with doubles and fixes the element type that the bare braces after
  // it take. The wanted healths follow 300 + 20 * steps, so 35 steps give 300 + 700 = 1000.
  for (const auto& [steps, health] : {std::pair{0.0, 300.0}, {1, 320}, {10, 500}, {35, 1000}}) {
    // Starts each case from a default state, so the step count is the only thing set when
    // MaxMineHealth reads the global gs.
    gs = GameState{};
    gs.minehpbarvar = steps;
    EXPECT_EQ(MaxMineHealth(), health) << "the mine after " << steps << " steps";
  }
  // gs is shared by the tests of one process; without this reset the 35 steps of the last case
  // would leak into whichever test runs next.
  gs = GameState{};
}

// Flattens a book::Tier: currency and amount sit inside its reward member, so the test compares
// those two by hand and the other fields by their shared names.
struct TierWant {
  double goal;
  // A pointer to a member says which GameState field is paid into, not how much it holds, so the
  // check needs no game state.
  double GameState::*currency;
  double amount;
  const char* upper;
  const char* lower;
};

// The fields passed to PIN must keep the names they have in book::AchievementRow, because one
// field name is given for both sides.
struct AchievementWant {
  rt::KindId kind;
  double slot_dx;
  book::Goal goal;
  double GameState::*counter;  // what a claim spends or clears; nullptr when the goal reads a value no claim changes
  // Set for the cards with several tiers and nullptr for those with a single tier, which have no
  // level to remember.
  double GameState::*tier;
  std::vector<TierWant> tiers;
  double text_x;
  bool own_counter_text;
  bool lights_badge;
};

TEST(PinnedTables, Achievements) {
  using book::Goal;
  constexpr auto kMoney = &GameState::frogmoney;
  constexpr auto kJewels = &GameState::jew;
  constexpr auto kTickets = &GameState::danc;
  // "{}" stands for the card's counter.
  const AchievementWant want[] = {
      {ob_mineralachive, -26, Goal::kAtLeast, nullptr, &GameState::mineralupachive,
       {{2, kMoney, 10000, "1만원", "광물3레밸"},
        {6, kMoney, 100000, "10만원", "광물7레밸"},
        {9, kMoney, 1000000, "100만원", "광물10레밸"},
        {12, kMoney, 10000000, "1000만원", "광물13레밸"},
        {16, kMoney, 30000000, "3천만원", "광물17레밸"}},
       102, false, true},
      {ob_killer, 265, Goal::kSpend, &GameState::killachive, nullptr,
       {{100, kMoney, 10000, "100킬/{}킬", "1만원"}}, 396, false, false},
      {ob_partytimeachive, 554, Goal::kSpend, &GameState::partyachive, nullptr,
       {{5, kTickets, 1, "5번/{}번", "1개 보너스!"}}, 690, false, true},
      {ob_frogaddachive, 843, Goal::kSpend, &GameState::frogaddachive, nullptr,
       {{30, kJewels, 1, "30번/{}번", "보석1개"}}, 984, false, true},
      {ob_frogsing, 1132, Goal::kExactly, &GameState::frogsing, &GameState::frogsinglevel,
       {{60, kMoney, 40000, "4만원", "60s/"},
        {300, kMoney, 200000, "20만원", "300s/"},
        {600, kMoney, 1000000, "100만원", "600s/"},
        {1200, kJewels, 15, "보석15개", "1200s/"},
        {1800, kJewels, 30, "보석30개", "1800s/"},
        {3600, kJewels, 50, "보석50개", "3600s/"}},
       1280, true, true},
      {ob_sugarpotatoachive, 1421, Goal::kSpend, &GameState::sugarpotatoachive, nullptr,
       {{20, kMoney, 10000, "20개/{}개", "10000원"}}, 1554, false, true},
      {ob_minehpachive, 1712, Goal::kAtLeast, nullptr, &GameState::minehpachive,
       {{500, kJewels, 10, "보석10개", "체력500/{}"},
        {800, kJewels, 20, "보석20개", "체력800/{}"},
        {1000, kJewels, 30, "보석30개", "체력1000/{}"},
        {1500, kJewels, 40, "보석40개", "체력1500/{}"},
        {2000, kJewels, 50, "보석50개", "체력2000/{}"}},
       1848, false, true},
  };
  // Together with the lookup by kind below, equal sizes rule out an extra row: the wanted kinds
  // are all different and each must be found. The order of the rows is left free.
  ASSERT_EQ(book::kAchievements.size(), std::size(want));
  for (const AchievementWant& w : want) {
    const std::string where = NameOf(w.kind);
    const book::AchievementRow* got = testing::FindRow(book::kAchievements, &book::AchievementRow::kind, w.kind);
    // Fatal, because the checks that follow dereference got.
    ASSERT_NE(got, nullptr) << where << " has no row";
    PIN(*got, w, slot_dx, where);
    EXPECT_EQ(static_cast<int>(got->goal), static_cast<int>(w.goal)) << where << ": goal";
    // Compared inside EXPECT_TRUE because a pointer to a member has no readable printed form; the
    // message says which link is wrong. A wanted nullptr matches only a null counter.
    EXPECT_TRUE(got->counter == w.counter) << where << ": the counter a claim spends or clears";
    EXPECT_TRUE(got->tier == w.tier) << where << ": the tier value";
    PIN(*got, w, text_x, where);
    PIN(*got, w, own_counter_text, where);
    PIN(*got, w, lights_badge, where);
    // Must pass before the tiers are indexed, and it keeps a surplus tier from going unnoticed.
    // The cast avoids comparing a signed count with an unsigned size.
    ASSERT_EQ(got->tier_count, static_cast<int>(w.tiers.size())) << where << ": tiers";
    for (size_t t = 0; t < w.tiers.size(); ++t) {
      const book::Tier& gt = got->tiers[t];
      const TierWant& wt = w.tiers[t];
      const std::string tier = where + " tier " + std::to_string(t);
      PIN(gt, wt, goal, tier);
      EXPECT_TRUE(gt.reward.currency == wt.currency) << tier << ": the reward's currency";
      EXPECT_EQ(gt.reward.amount, wt.amount) << tier << ": the reward's amount";
      // The wanted text is a const char*, and == between two of those compares addresses, so texts
      // go through their own macro instead of PIN.
      PIN_TEXT(gt, wt, upper, tier);
      PIN_TEXT(gt, wt, lower, tier);
    }
  }
}

// The table test above does not look at progress, so the two cards without a counter are run here
// on a known state. The values differ, so swapped functions fail: upcoin gives 7, and 9 health
// steps give 300 + 9 * 20 = 480.
TEST(PinnedTables, AchievementGoalsReadTheMineralLevelAndTheMineHealth) {
  gs = GameState{};
  gs.upcoin = 7;
  gs.minehpbarvar = 9;
  const book::AchievementRow* mineral = testing::FindRow(book::kAchievements, &book::AchievementRow::kind, ob_mineralachive);
  const book::AchievementRow* health = testing::FindRow(book::kAchievements, &book::AchievementRow::kind, ob_minehpachive);
  // Checks the row before its progress member, and both before the call; a missing row or an unset
  // function stops the test here instead of crashing it.
  ASSERT_TRUE(mineral && mineral->progress);
  ASSERT_TRUE(health && health->progress);
  EXPECT_EQ(mineral->progress(), 7) << "the mineral card reads upcoin";
  EXPECT_EQ(health->progress(), 480) << "the mine-health card reads the mine's maximum health";
  gs = GameState{};
}

TEST(PinnedTables, AchievementCardLayout) {
  // One x per frog-song tier, moving right as the goal text in front of the counter widens: 1339
  // after "60s/", 1352 after the three-digit goals 300 and 600, 1360 after the four-digit 1200,
  // 1800 and 3600.
  const double counter_x[] = {1339, 1352, 1352, 1360, 1360, 1360};
  for (int tier = 0; tier < 6; ++tier) {
    EXPECT_EQ(book::FrogSongCounterX(tier), counter_x[tier]) << "frog-song counter at tier " << tier;
  }
  // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
  EXPECT_STREQ(book::kCleared, "클리어");
  ExpectScalars({
      {"cleared card opacity", book::kClearedOpacity, 0.4},
      {"upper line", book::kUpperLineDy, 247},
      {"lower line", book::kLowerLineDy, 303},
      {"reward notice x", book::kRewardNoticeX, 287},
      {"reward notice y", book::kRewardNoticeY, -25},
      {"ob_prepare333 slot", book::kPrepare333Dx, 2001},
      {"ob_prepare222 slot", book::kPrepare222Dx, 2290},
      {"teal red", book::kTeal.r, 0},
      {"teal green", book::kTeal.g, 128},
      {"teal blue", book::kTeal.b, 128},
      {"red red", book::kRed.r, 255},
      {"red green", book::kRed.g, 0},
      {"red blue", book::kRed.b, 0},
  });
}

}  // namespace
}  // namespace frog
