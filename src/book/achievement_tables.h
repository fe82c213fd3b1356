// The seven achievements, one row each: goal by tier or amount, reward, texts; and the book's pages.
#pragma once

#include <array>

#include "common/kinds.h"
#include "state/game_state.h"
#include "state/mine_health.h"

namespace frog::book {

// A tiered card is claimed once a tier and rests at its last; a repeatable card spends its amount each claim.
enum class Goal {
  kAtLeast,  // the value reaches the tier's goal
  kExactly,  // the value stands at the goal: the frog song, which the clock never counts past it
  kSpend,    // repeatable: the value reaches the amount, and a claim takes the amount off
};

struct Reward {
  double GameState::*currency;
  double amount;
};

// One tier's goal, reward and the card's two lines (tiered: reward above, goal below; repeatable:
// progress above, reward below). "{}" in a line stands for the card's counter, a whole number.
struct Tier {
  double goal;
  Reward reward;
  const char* upper;
  const char* lower;
};

struct AchievementRow {
  rt::KindId kind;
  double slot_dx;
  Goal goal;
  double GameState::*counter;  // the value the goal reads, which a claim spends or clears
  double (*progress)();        // for the cards whose goal reads a value no claim changes
  double GameState::*tier;   // the tier for a tiered card, else nullptr
  std::array<Tier, 6> tiers; // a repeatable card uses the first
  int tier_count;
  double text_x;
  bool own_counter_text;     // the frog song writes its counter as a text of its own
  bool lights_badge;
};

inline double Upcoin() { return gs.upcoin; }

constexpr double GameState::*kFrogMoney = &GameState::frogmoney;
constexpr double GameState::*kJewels = &GameState::jew;
constexpr double GameState::*kTickets = &GameState::danc;

using namespace kind;
// clang-format off
inline constexpr std::array<AchievementRow, MemberCount(ob_anyachievement)> kAchievements = {{
    {ob_mineralachive, -26, Goal::kAtLeast, nullptr, Upcoin, &GameState::mineralupachive,
     {{{2, {kFrogMoney, 10000}, "1만원", "광물3레밸"}, {6, {kFrogMoney, 100000}, "10만원", "광물7레밸"},
       {9, {kFrogMoney, 1000000}, "100만원", "광물10레밸"}, {12, {kFrogMoney, 10000000}, "1000만원", "광물13레밸"},
       {16, {kFrogMoney, 30000000}, "3천만원", "광물17레밸"}}}, 5, 102, false, true},
    {ob_killer, 265, Goal::kSpend, &GameState::killachive, nullptr, nullptr,
     {{{100, {kFrogMoney, 10000}, "100킬/{}킬", "1만원"}}}, 1, 396, false, false},
    {ob_partytimeachive, 554, Goal::kSpend, &GameState::partyachive, nullptr, nullptr,
     {{{5, {kTickets, 1}, "5번/{}번", "1개 보너스!"}}}, 1, 690, false, true},
    {ob_frogaddachive, 843, Goal::kSpend, &GameState::frogaddachive, nullptr, nullptr,
     {{{30, {kJewels, 1}, "30번/{}번", "보석1개"}}}, 1, 984, false, true},
    {ob_frogsing, 1132, Goal::kExactly, &GameState::frogsing, nullptr, &GameState::frogsinglevel,
     {{{60, {kFrogMoney, 40000}, "4만원", "60s/"}, {300, {kFrogMoney, 200000}, "20만원", "300s/"},
       {600, {kFrogMoney, 1000000}, "100만원", "600s/"}, {1200, {kJewels, 15}, "보석15개", "1200s/"},
       {1800, {kJewels, 30}, "보석30개", "1800s/"}, {3600, {kJewels, 50}, "보석50개", "3600s/"}}}, 6, 1280, true, true},
    {ob_sugarpotatoachive, 1421, Goal::kSpend, &GameState::sugarpotatoachive, nullptr, nullptr,
     {{{20, {kFrogMoney, 10000}, "20개/{}개", "10000원"}}}, 1, 1554, false, true},
    {ob_minehpachive, 1712, Goal::kAtLeast, nullptr, MaxMineHealth, &GameState::minehpachive,
     {{{500, {kJewels, 10}, "보석10개", "체력500/{}"}, {800, {kJewels, 20}, "보석20개", "체력800/{}"},
       {1000, {kJewels, 30}, "보석30개", "체력1000/{}"}, {1500, {kJewels, 40}, "보석40개", "체력1500/{}"},
       {2000, {kJewels, 50}, "보석50개", "체력2000/{}"}}}, 5, 1848, false, true},
}};
// clang-format on
static_assert(OneRowPerMember(kAchievements, &AchievementRow::kind, ob_anyachievement), "one row for each card");

// The frog song's counter stands right after its label: one place for the short labels, one for the long.
constexpr double FrogSongCounterX(int tier) { return tier == 0 ? 1339 : tier <= 2 ? 1352 : 1360; }

inline constexpr const char* kCleared = "클리어";
inline constexpr double kClearedOpacity = 0.4;
inline constexpr double kUpperLineDy = 247, kLowerLineDy = 303;
inline constexpr rt::Color kTeal{0, 128, 128}, kRed{255, 0, 0};
inline constexpr double kRewardNoticeX = 287, kRewardNoticeY = -25;

// The book's two pages: the kinds the book keeps on each, in the order it makes missing ones, and where.
// The boss page holds every boss's card (book.cpp makes it from the boss table), all made at one place.
struct PageKind {
  rt::KindId kind;
  double x, y;
};
inline constexpr double kBossCardX = -22, kBossCardY = 108;
inline constexpr auto kAchievementPage = std::to_array<PageKind>({
    {ob_frogsing, -22, 108},       {ob_killer, 265, 108},         {ob_mineralachive, 554, 108},
    {ob_partytimeachive, 554, 108}, {ob_frogaddachive, 554, 108}, {ob_sugarpotatoachive, 554, 108},
    {ob_prepare111, 554, 108},     {ob_prepare222, 554, 108},     {ob_prepare333, 554, 108},
    {ob_minehpachive, 554, 108},
});
static_assert(kind::EveryMemberHasOneRow(kAchievementPage, &PageKind::kind, ob_anyachievement),
              "the achievement page holds every card, once");
// The two placeholders that stand on the strip's last slots.
inline constexpr double kPrepare333Dx = 2001, kPrepare222Dx = 2290;

}  // namespace frog::book
