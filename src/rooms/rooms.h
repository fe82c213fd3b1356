// The rooms of the game, as data.
#pragma once

#include <span>

#include "runtime/world.h"

namespace frog {

// Room ids, in the order of the room table.
enum Room : rt::RoomId { kRoomTitle, kRoomKorea, kRoomTrade, kRoomStore, kRoomBook, kRoomGoogle, kRoomSet, kRoomCount };

std::span<const rt::RoomDef> RoomTable();
std::span<const rt::ContactDef> ContactTable();

}  // namespace frog
