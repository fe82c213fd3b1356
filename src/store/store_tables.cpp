// The store's tables, one place for every price and every card text. Each text table has one entry
// per level from 0 to the maximum, and the asserts below hold them to their price tables.
#include "store/store_tables.h"

#include <iterator>

namespace frog {

namespace {

// Prices: entry L is charged to go from level L to L + 1.
constexpr double kMinePrices[] = {4000000, 30000000, 240000000, 500000000};
// The array's length sets the upgrade's top level: sixteen prices give levels 0 to 16, so one more
// price raises the maximum and needs one more entry in every mineral text table. At level 2 a
// purchase takes entry 2, 4000000, and leaves level 3.
constexpr double kMineralPrices[] = {1000000,  2000000,   4000000,   6000000,   8000000,   10000000,
                                     20000000, 40000000,  60000000,  80000000,  100000000, 200000000,
                                     400000000, 600000000, 800000000, 1000000000};
constexpr double kAxePrices[] = {2000000, 10000000, 80000000, 400000000};
constexpr double kArrowPrices[] = {300000,    500000,    1000000,   2000000,   4000000,   8000000,   12000000,
                                   23000000,  35000000,  70000000,  110000000, 180000000, 230000000, 300000000,
                                   400000000, 500000000, 600000000, 700000000, 1000000000};
constexpr double kFirePrices[] = {5000000, 50000000, 300000000, 500000000};
constexpr double kStonePrices[] = {150000,    250000,    500000,    1000000,   2000000,   4000000,   10000000,
                                   20000000,  35000000,  60000000,  85000000,  100000000, 200000000, 300000000,
                                   400000000, 500000000, 600000000, 700000000, 1000000000};
// Levels here start at 0 while the card shows a count starting at 3: level 1, shown as 4개, pays
// entry 1, 100000000, to reach level 2, shown as 5개.
constexpr double kArrowCountPrices[] = {10000000, 100000000, 1000000000};

// The price row by level; the last entry is the maximum level, where only the arrow count says anything.
constexpr const char* kMinePriceTexts[] = {"400만원", "3000만원", "2억4000만원", "5억원", nullptr};
// Written by hand in 만 (10,000) and 억 (100,000,000): 2000만원 at level 6 is the 20000000 charged
// there. Nothing derives one from the other, so a changed price needs its text changed too.
constexpr const char* kMineralPriceTexts[] = {"100만원",  "200만원",  "400만원",  "600만원",  "800만원",
                                              "1000만원", "2000만원", "4000만원", "6000만원", "8000만원",
                                              "1억원",    "2억원",    "4억원",    "6억원",    "8억원",
                                              "10억원",   nullptr};
constexpr const char* kAxePriceTexts[] = {"200만원", "천만원", "8천만원", "4억원", nullptr};
constexpr const char* kArrowPriceTexts[] = {"30만원",     "50만원",     "100만원",    "200만원",  "400만원",
                                            "800만원",    "1200만원",   "2300만원",   "3500만원", "7000만원",
                                            "1억1000만원", "1억8000만원", "2억3000만원", "3억원",    "4억원",
                                            "5억원",      "6억원",      "7억원",      "10억원",   nullptr};
constexpr const char* kFirePriceTexts[] = {"500만원", "5000만원", "3억원", "5억원", nullptr};
constexpr const char* kStonePriceTexts[] = {"15만원",   "25만원",   "50만원",   "100만원",  "200만원",
                                            "400만원",  "1000만원", "2000만원", "3500만원", "6000만원",
                                            "8500만원", "1억원",    "2억원",    "3억원",    "4억원",
                                            "5억원",    "6억원",    "7억원",    "10억",     nullptr};
constexpr const char* kArrowCountPriceTexts[] = {"1000만원", "1억원", "10억원", "매진"};

// The extra entry is for the maximum level, which has a text slot but no price. These asserts
// compare lengths only; a text that names another amount still compiles.
static_assert(std::size(kMinePriceTexts) == std::size(kMinePrices) + 1);
static_assert(std::size(kMineralPriceTexts) == std::size(kMineralPrices) + 1);
static_assert(std::size(kAxePriceTexts) == std::size(kAxePrices) + 1);
static_assert(std::size(kArrowPriceTexts) == std::size(kArrowPrices) + 1);
static_assert(std::size(kFirePriceTexts) == std::size(kFirePrices) + 1);
static_assert(std::size(kStonePriceTexts) == std::size(kStonePrices) + 1);
static_assert(std::size(kArrowCountPriceTexts) == std::size(kArrowCountPrices) + 1);

// Rows are found by position, through both UpgradeOf and the row numbers given to cards and
// buttons, so their order must follow Upgrade. The member pointer picks the field of the record
// that a purchase raises; the mine's field is also the one the mineral gate reads. A strict level
// of 1 concerns the step from 1 to 2: a mineral buyer holding exactly 2000000 is refused there,
// while at level 0 exactly 1000000 is enough.
const UpgradeDef kUpgrades[] = {
    // level, prices, strict level, on release, gated, card, button, price row
    {&GameState::mineindex, kMinePrices, -1, true, false, 552, 681, 688, kMinePriceTexts},
    {&GameState::upcoin, kMineralPrices, 1, false, true, 843, 970, 978, kMineralPriceTexts},
    {&GameState::axeindex, kAxePrices, 1, false, false, 1132, 1261, 1268, kAxePriceTexts},
    {&GameState::uparrow, kArrowPrices, 1, false, false, 1421, 1551, 1553, kArrowPriceTexts},
    {&GameState::firedamage, kFirePrices, -1, false, false, 1710, 1841, 1843, kFirePriceTexts},
    {&GameState::upstone, kStonePrices, 1, false, false, 1999, 2131, 2133, kStonePriceTexts},
    {&GameState::uparrownumber, kArrowCountPrices, 1, false, false, 2290, 2421, 2423, kArrowCountPriceTexts},
};
// This counts rows and can't see their order: two swapped rows would pass and pair cards with
// another upgrade's texts. kCount has to stay the last enumerator for the count to hold.
static_assert(std::size(kUpgrades) == static_cast<size_t>(Upgrade::kCount), "one row per upgrade");

// The mine level that each capped mineral level waits for.
constexpr MineGate kMineGates[] = {{2, 1}, {6, 2}, {9, 3}, {12, 4}};

// Effect texts.
constexpr const char* kMineGain[] = {"+4개", "+4개", "+3개", "+3개", "매진!"};
// These follow kMineGates but count mineral levels from 1. With the mine at 0, the gate {2, 1}
// stops the mineral upgrade at `upcoin` 2, worded as level 3; with the mine at 1, {6, 2} stops it
// at 6, worded as 7. The last entry is the mineral maximum, 16, worded as 17. Move a gate and its
// text together.
constexpr const char* kMineCap[] = {"광물3레밸까지", "광물7레밸까지", "광물10레밸까지", "광물13레밸까지",
                                    "광물17레밸까지"};
constexpr const char* kMineralWorth[] = {"200개",  "250개",  "300개",  "350개",  "400개",  "450개",
                                         "600개",  "700개",  "800개",  "900개",  "1000개", "1200개",
                                         "1400개", "1600개", "1800개", "2000개", "매진"};
// Null below the maximum, so this line of the card stays blank until level 16.
constexpr const char* kMineralTop[] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                       nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                       nullptr, nullptr, nullptr, nullptr, "만렙"};
constexpr const char* kAxeGain[] = {"+33%", "+33%", "+50%", "+50%", "매진"};
constexpr const char* kArrowGain[] = {"+0.5", "+0.5", "+0.5", "+0.5", "+0.5", "+0.5", "+0.5",
                                      "+0.5", "+0.5", "+0.5", "+0.5", "+0.5", "+0.5", "+0.5",
                                      "+2!",  "+2!",  "+2!",  "+2!",  "+4!!", "대박"};
// The totals shown at some levels are the running sum of kArrowGain: from 2 at level 2, three
// gains of 0.5 give 3.5 at level 5, and from 16 at level 18 the last gain of 4 gives 20. Changing
// one gain shifts every later total.
constexpr const char* kArrowNow[] = {nullptr,       nullptr, "공격력:2",  nullptr, nullptr,
                                     "공격력:3.5",  nullptr, nullptr,     nullptr, "공격력:5.5",
                                     nullptr,       nullptr, "공격력:7",  nullptr, nullptr,
                                     "공격력:10",   nullptr, nullptr,     "공격력:16", "공격력:20!"};
constexpr const char* kFireBurnGain[] = {"+1", "+2", "+4", "+12", "품절"};
constexpr const char* kFireSlowGain[] = {"+10%", "+10%", "+10%", "+10%", "만렙!"};
// Each entry sums the gains of the two tables above: at level 3, 1 + 1 + 2 + 4 gives 8/s, and the
// slowing stands at 40%; the last step adds 12 and 10% for 20/s and 50%.
constexpr const char* kFireNow[] = {"1/s,10%감소", "2/s,20%감소", "4/s,30%감소", "8/s,40%감소", "20/s,50%감소"};
constexpr const char* kStoneHit[] = {":5",  ":7",  ":10", ":12", ":15", ":17", ":20", ":22", ":25", ":27",
                                     ":30", ":32", ":35", ":37", ":40", ":50", ":60", ":70", ":80", "만렙"};
constexpr const char* kArrowsPerThrow[] = {"3개", "4개", "5개", "6개"};

// The second table is measured against the first, which is tied to the prices, so both end at the
// maximum level.
static_assert(std::size(kMineGain) == std::size(kMinePrices) + 1 && std::size(kMineCap) == std::size(kMineGain));
static_assert(std::size(kMineralWorth) == std::size(kMineralPrices) + 1 &&
              std::size(kMineralTop) == std::size(kMineralWorth));
static_assert(std::size(kAxeGain) == std::size(kAxePrices) + 1);
static_assert(std::size(kArrowGain) == std::size(kArrowPrices) + 1 && std::size(kArrowNow) == std::size(kArrowGain));
static_assert(std::size(kFireBurnGain) == std::size(kFirePrices) + 1 &&
              std::size(kFireSlowGain) == std::size(kFireBurnGain) && std::size(kFireNow) == std::size(kFireBurnGain));
static_assert(std::size(kStoneHit) == std::size(kStonePrices) + 1);
static_assert(std::size(kArrowsPerThrow) == std::size(kArrowCountPrices) + 1);

// Each card's level line sits 70 to 73 px right of its card, which the x offsets below include. Two level
// lines share their well with small print at its right end and stop before it.
constexpr double kBeforeMineralPrint = 142, kBeforeArrowPrint = 174;
// Rows may stand in any order, since each names its upgrade. Both dx and the card's own offset
// count from the strip anchor, so the width left for a text is card_dx + right - dx: 552 + 266 -
// 733 = 85 for the first row, and 843 + 142 - 915 = 70 for the mineral level line. Moving a card
// means moving its texts by the same amount.
const CardText kCardTexts[] = {
    {Upgrade::kMine, 733, 182, kCardWellRight, kMineGain},
    {Upgrade::kMine, 625, 223, kCardWellRight, kMineCap},
    {Upgrade::kMineral, 1061, 182, kCardWellRight, kMineralWorth},
    {Upgrade::kMineral, 915, 224, kBeforeMineralPrint, kMineralTop},
    {Upgrade::kAxe, 1328, 182, kCardWellRight, kAxeGain},
    {Upgrade::kArrow, 1648, 176, kCardWellRight, kArrowGain},
    {Upgrade::kArrow, 1491, 219, kBeforeArrowPrint, kArrowNow},
    {Upgrade::kFire, 1915, 130, kCardWellRight, kFireBurnGain},
    {Upgrade::kFire, 1935, 176, kCardWellRight, kFireSlowGain},
    {Upgrade::kFire, 1788, 220, kCardWellRight, kFireNow},
    {Upgrade::kStone, 2228, 185, kCardWellRight, kStoneHit},
    {Upgrade::kArrowCount, 2523, 173, kCardWellRight, kArrowsPerThrow},
};

}  // namespace

// A view of the static table, not a copy, so cards and buttons can keep a reference to their row
// for as long as they live.
std::span<const UpgradeDef> Upgrades() { return kUpgrades; }
// Indexes without a range check: `u` must name a real upgrade, not kCount.
const UpgradeDef& UpgradeOf(Upgrade u) { return kUpgrades[static_cast<size_t>(u)]; }
std::span<const MineGate> MineGates() { return kMineGates; }
std::span<const CardText> CardTexts() { return kCardTexts; }

}  // namespace frog
