// The title room: the logo, then the prompt; the lock keeps the first touches away.
#include "common/kinds.h"
#include "rooms/room_defs.h"

namespace frog {

rt::RoomDef TitleRoom() {
  using namespace kind;
  return {"r_title", nullptr,
          {
              {ob_logo, 0, 0},
              {object180, 0, 0},
              {object181, 370, 372},
          }};
}

}  // namespace frog
