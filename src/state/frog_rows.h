// The frog ladder: the seven frog kinds with their coins and what each earns. Below the subsystems,
// since the frogs and the clock's income text both read it.
#pragma once

#include <array>

#include "common/kinds.h"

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

// Frames between leaf drops. The sleeping frogs croak at each, and the clock counts their song by it.
inline constexpr double kLeafEvery = 60;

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

}  // namespace frog::frogs
