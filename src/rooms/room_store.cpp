// The store: the strip of upgrade cards.
#include "rooms/kinds.h"
#include "rooms/room_defs.h"

namespace frog {

rt::RoomDef StoreRoom() {
  using namespace kind;
  return {"r_store", "spr_back_store",
          {
              {ob_storeexit, 830, 10},
              {ob_storesys, 0, 0},
          }};
}

}  // namespace frog
