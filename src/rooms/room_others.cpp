// The trade screen, the book, the ranking page and the settings room.
#include "common/kinds.h"
#include "rooms/room_defs.h"

namespace frog {

using namespace kind;

// The exit stands top right in every room that leads back; the book's wider way back to the store
// keeps the same right edge.
constexpr double kExitX = 836, kExitY = 14;
constexpr double kBack4X = 816;

rt::RoomDef TradeRoom() {
  return {"trade", "spr_back_trade",
          {
              {ob_storebarunder, 0, 486},
              {ob_storeexit, kExitX, kExitY},
              {ob_storesys, 0, 0},
          }};
}

rt::RoomDef BookRoom() {
  return {"book", "spr_back_book",
          {
              {ob_back4, kBack4X, kExitY},
              {ob_storesys, 0, 0},
          }};
}

rt::RoomDef GoogleRoom() {
  return {"google", "spr_back_google",
          {
              {ob_storeexit, kExitX, kExitY},
              {ob_storesys, 0, 0},
          }};
}

// Three rows of paired choices, each pair on its labelled row of the backdrop; the full reset
// stands alone in the warning box at the bottom, far from the other buttons.
rt::RoomDef SetRoom() {
  constexpr double kOnX = 520, kOffX = 720;  // button centres
  return {"set", "spr_back_set",
          {
              {ob_soundon1, kOnX, 170},
              {ob_soundoff1, kOffX, 170},
              {ob_soundon2, kOnX, 258},
              {ob_soundoff2, kOffX, 258},
              {ob_sizeskillbutton2, kOnX, 346},
              {ob_setskillbutton, kOffX, 346},
              {object195, 650, 439},
              {ob_storeexit, kExitX, kExitY},
              {ob_storesys, 0, 0},
          }};
}

}  // namespace frog
