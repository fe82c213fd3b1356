// The main field: mine, frogs, buttons and the currency bar.
#include "rooms/kinds.h"
#include "rooms/room_defs.h"

namespace frog {

rt::RoomDef KoreaRoom() {
  using namespace kind;
  return {"r_korea", "spr_back_korea",
          {
              {ob_storebarunder, 0, 486},
              {ob_mine, 198, 205},
              {ob_frogbank, 10, 0},
              {ob_moneydraw, 0, 486},
              {ob_mineral, 280, 514},
              {ob_battle, 576, 521},
              {ob_buyfrog, 872, 2},
              {ob_frogadd, 872, 84},
              {ob_dancedraw, 0, 0},
              {ob_store, 700, 2},
              {ob_set, 806, 140},
              {ob_welcome, 270, 120},
              {ob_storesys, 0, 0},
          }};
}

}  // namespace frog
