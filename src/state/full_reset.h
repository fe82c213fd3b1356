// The full reset: sets the values of a new start and destroys every frog; nothing else changes.
#pragma once

#include "runtime/world.h"

namespace frog {

void FullReset(rt::World& world);

}  // namespace frog
