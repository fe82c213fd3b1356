// Room ids, in the order of the room table; subsystems name rooms by these.
#pragma once

#include "runtime/types.h"

namespace frog {

enum Room : rt::RoomId { kRoomTitle, kRoomKorea, kRoomTrade, kRoomStore, kRoomBook, kRoomGoogle, kRoomSet, kRoomCount };

}  // namespace frog
