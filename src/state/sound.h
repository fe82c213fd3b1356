// Effect sounds as the player's setting in the record allows.
#pragma once

#include "common/widgets.h"
#include "runtime/world.h"
#include "state/game_state.h"

namespace frog {

// Plays a sound effect once, only while effects are on (`sound` 0).
inline void Sfx(rt::World& world, const char* name) { Sfx(world, gs.sound, name); }

}  // namespace frog
