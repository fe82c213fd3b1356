// What arrows, stones and fire take off a monster or a boss, by the levels bought in the store. The
// monsters, the bosses and the rank banner all read these.
#pragma once

#include <array>

#include "state/game_state.h"
#include "state/level_row.h"

namespace frog::combat {

// By `uparrow` 0..19, once per arrow that touches.
inline constexpr std::array<double, 20> kArrowDamage = {1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5, 5.5,
                                                        6, 6.5, 7, 7.5, 8, 10, 12, 14, 16, 20};
// By `upstone` 0..19, once per stone that touches.
inline constexpr std::array<double, 20> kStoneDamage = {3,  5,  7,  10, 12, 15, 17, 20, 22, 25,
                                                        27, 30, 32, 35, 37, 40, 50, 60, 70, 80};

// By `firedamage` 0..4, every frame of a burn: the walk speed becomes the burn speed.
struct Burn {
  double speed;
  double loss;
};
inline constexpr std::array<Burn, 5> kBurns = {{{0.9, 0.033}, {0.8, 0.069}, {0.7, 0.14}, {0.6, 0.3}, {0.5, 0.7}}};

// A monster or boss burns exactly while it wears this tint.
inline constexpr rt::Color kBurnTint{255, 42, 0};

inline double ArrowDamageNow() { return LevelRow(kArrowDamage, gs.uparrow); }
inline double StoneDamageNow() { return LevelRow(kStoneDamage, gs.upstone); }
inline const Burn& BurnNow() { return LevelRow(kBurns, gs.firedamage); }

}  // namespace frog::combat
