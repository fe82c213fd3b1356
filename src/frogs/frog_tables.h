// The frogs' numbers: the seven frog kinds with their coins, the merge scratch, the price of a frog.
#pragma once

#include <array>

#include "common/kinds.h"
#include "state/game_state.h"

namespace frog::frogs {

// One row per rung of the ladder, lowest first; two frogs of a row merge into one of the next.
struct FrogRow {
  rt::KindId frog;
  double scale;
  rt::KindId coin;
  double coin_value;  // frog money a coin of this kind pays
  double coin_scale;
  double income_rate;  // what the clock's income text counts for each frog; 7000, not 7500, for ob_frog5
};

inline constexpr int kFrogKinds = kind::MemberCount(kind::ob_anyfrog);
inline constexpr std::array<FrogRow, kFrogKinds> kFrogs = {{
    {kind::ob_frog, 0.4, kind::ob_frogmoney1, 150, 0.25, 150},
    {kind::ob_frog2, 0.4, kind::ob_frogmoney2, 400, 0.26, 400},
    {kind::ob_frog3, 0.6, kind::ob_frogmoney3, 1000, 0.27, 1000},
    {kind::ob_frog4, 0.53, kind::ob_frogmoney4, 2500, 0.29, 2500},
    {kind::ob_frog5, 0.6, kind::ob_frogmoney5, 7500, 0.31, 7000} ,
    {kind::ob_frog6, 0.6, kind::ob_frogmoney6, 20000, 0.33, 20000},
    {kind::ob_frog7, 0.63, kind::ob_frogmoney7, 50000, 0.35, 50000},
}};
static_assert(kind::OneRowPerMember(kFrogs, &FrogRow::frog, kind::ob_anyfrog), "one row for each frog kind");
static_assert(kind::OneRowPerMember(kFrogs, &FrogRow::coin, kind::ob_frogmoney), "one row for each frog coin kind");

inline const FrogRow& FrogOf(rt::KindId frog) { return kind::RowOf(kFrogs, &FrogRow::frog, frog); }
inline const FrogRow& CoinOf(rt::KindId coin) { return kind::RowOf(kFrogs, &FrogRow::coin, coin); }

// The two frogs picked for a merge, per rung that merges (the top kind never does). The fourth rung
// shares `eong` with the second; each pair is cleared once its merge is done, so they never meet.
struct MergeScratch {
  rt::InstId GameState::*first;
  rt::InstId GameState::*second;
};
inline constexpr std::array<MergeScratch, kFrogKinds - 1> kMergeScratch = {{
    {&GameState::qong, &GameState::wong},
    {&GameState::eong, &GameState::rong},
    {&GameState::aong, &GameState::song},
    {&GameState::dong, &GameState::eong},
    {&GameState::zong, &GameState::xong},
    {&GameState::cong, &GameState::vong},
}};

// A frog's price in mineral money and the label the player sees, by mine level. The labels of
// levels 2 and 3 have always read lower than the price.
struct FrogPrice {
  double price;
  const char* label;
};
inline constexpr std::array<FrogPrice, 5> kFrogPrices = {{
    {3000, "3천개"},
    {5000, "5천개"},
    {7000, "6천개"},
    {9000, "7천개"},
    {10000, "1만개"},
}};

// Walking: every heading aims at a point on the frogs' line.
inline constexpr double kWalkY = 470;
inline constexpr double kEdgeX = 0;     // heading left, towards the field's edge
inline constexpr double kTurnX = 250;   // heading right, towards the mine
inline constexpr double kWalkMin = 4, kWalkMax = 7;
inline constexpr double kDanceFromEdgeMin = 10, kDanceFromEdgeMax = 15;
inline constexpr double kDanceFromMineMin = 10, kDanceFromMineMax = 14;
inline constexpr double kSpinStep = 10;
inline constexpr double kCoinInterval = 30, kDanceCoinInterval = 7.5;

// Coins fly up through the collector.
inline constexpr double kCoinTargetX = 160, kCoinTargetY = -500, kCoinSpeed = 10;
inline constexpr double kCoinLostY = -100;  // above the view: the collector, where there is one, is long passed

// Where bought and merged frogs appear, and where the notices go.
inline constexpr double kBuyLeft = 0, kBuyRight = 225, kBuyTop = 400, kBuyBottom = 490;
inline constexpr double kMergeLeft = 0, kMergeRight = 200, kMergeTop = 410, kMergeBottom = 490;
inline constexpr double kBoughtNoticeX = 244, kBoughtNoticeY = 64;
inline constexpr double kBuyMergeNoticeX = 310, kBuyMergeNoticeY = -5;
inline constexpr double kAddMergeNoticeX = 310, kAddMergeNoticeY = 54;
inline constexpr int kTutorialPresses = 5;
inline constexpr double kNoticeFade = 0.02;  // the bought and merged notices, about fifty frames

// The label: the ticket count and the price.
inline constexpr double kTicketsX = 848, kTicketsY = 47;
inline constexpr double kPriceX = 895, kPriceY = 55;

}  // namespace frog::frogs
