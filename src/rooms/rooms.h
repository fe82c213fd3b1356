// The rooms of the game, as data.
#pragma once

#include <span>

#include "common/room_ids.h"
#include "runtime/world.h"

namespace frog {

std::span<const rt::RoomDef> RoomTable();
std::span<const rt::ContactDef> ContactTable();
// The buttons that lead back from a room, which the back key presses.
std::span<const rt::KindId> BackButtons();

}  // namespace frog
