// The mine's full health: a base and one step for each health step bought. The mine's bar, text,
// repair and rebuild, the mine-health achievement and the player bot all read it here.
#pragma once

#include "state/game_state.h"

namespace frog {

inline constexpr double kMineBaseHealth = 300, kMineHealthStep = 20;

constexpr double MaxMineHealth(double minehpbarvar) { return kMineBaseHealth + kMineHealthStep * minehpbarvar; }
inline double MaxMineHealth() { return MaxMineHealth(gs.minehpbarvar); }

}  // namespace frog
