// Paying with a currency of the record: every purchase tests and takes its price here, so all of them
// share the one affordability tolerance and never leave a balance a hair below zero.
#pragma once

#include <algorithm>

#include "runtime/types.h"

namespace frog {

// Whether `held` covers `price`, within the game's comparison tolerance. The exact price always does,
// also where a balance is so large that the tolerance falls below its precision.
inline bool CanAfford(double held, double price) { return held >= price || rt::AtLeast(held, price); }

// Takes `price` off `held` when it covers it; a price met only within the tolerance leaves 0.
inline bool Spend(double& held, double price) {
  if (!CanAfford(held, price)) return false;
  held = std::max(0.0, held - price);
  return true;
}

}  // namespace frog
