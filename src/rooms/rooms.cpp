// The room table: each room's contents live in a file of its own.
#include "rooms/rooms.h"

#include <iterator>

#include "common/kinds.h"
#include "rooms/room_defs.h"

namespace frog {

namespace {
const rt::RoomDef kRooms[] = {TitleRoom(), KoreaRoom(), TradeRoom(), StoreRoom(), BookRoom(), GoogleRoom(), SetRoom()};
static_assert(std::size(kRooms) == kRoomCount, "one room row per room id");

// The store exit leads out of the store, the trade screen, the ranking page and the settings; the book's
// way back leads to the store.
constexpr rt::KindId kBackButtons[] = {kind::ob_storeexit, kind::ob_back4};
}  // namespace

std::span<const rt::RoomDef> RoomTable() { return kRooms; }
std::span<const rt::KindId> BackButtons() { return kBackButtons; }

}  // namespace frog
