// The trade screen, the book, the ranking page and the settings room.
#include "rooms/kinds.h"
#include "rooms/room_defs.h"

namespace frog {

using namespace kind;

rt::RoomDef TradeRoom() {
  return {"trade", "spr_back_trade",
          {
              {ob_storebarunder, 0, 486},
              {ob_storeexit, 830, 10},
              {ob_storesys, 0, 0},
          }};
}

rt::RoomDef BookRoom() {
  return {"book", "spr_back_book",
          {
              {ob_back4, 830, 10},
              {ob_storesys, 0, 0},
          }};
}

rt::RoomDef GoogleRoom() {
  return {"google", "spr_back_google",
          {
              {ob_storeexit, 830, 10},
              {ob_storesys, 0, 0},
          }};
}

rt::RoomDef SetRoom() {
  return {"set", "spr_back_set",
          {
              {ob_storeexit, 830, 10},
              {ob_storesys, 0, 0},
          }};
}

}  // namespace frog
