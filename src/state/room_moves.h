// The moves between rooms that buttons ask for: one row per button, with its wave test and its sound.
// Here below the subsystems, since buttons of the shell, the frogs and the book all take them.
#pragma once

#include "runtime/world.h"

namespace frog {

enum class RoomMove { kStore, kStoreExit, kTrade, kBack4, kAchivement, kTrophy, kSet, kCount };

// Runs one move for a touch on its button: the sound, the wave test, and either the move (taking
// effect after the current event) or the wave-in-progress notice. Returns whether it moves.
bool TakeRoomMove(rt::World& world, RoomMove move);

}  // namespace frog
