// The room table: each room's contents live in a file of its own.
#include "rooms/rooms.h"

#include <iterator>

#include "rooms/room_defs.h"

namespace frog {

namespace {
const rt::RoomDef kRooms[] = {TitleRoom(), KoreaRoom(), TradeRoom(), StoreRoom(), BookRoom(), GoogleRoom(), SetRoom()};
static_assert(std::size(kRooms) == kRoomCount, "one room row per room id");
}  // namespace

std::span<const rt::RoomDef> RoomTable() { return kRooms; }

}  // namespace frog
