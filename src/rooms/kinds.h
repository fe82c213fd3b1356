// The kind table, built from the kind list with every subsystem's factories: only the rooms above
// all subsystems can build it.
#pragma once

#include <span>

#include "runtime/world.h"

namespace frog {

std::span<const rt::KindDef> KindTable();

}  // namespace frog
