// The store: the title over a strip of seven upgrade cards, their buy buttons and texts, and the
// currency bar, so the player sees the frog money they spend.
#include "common/kinds.h"
#include "rooms/room_defs.h"

namespace frog {

namespace {
// The strip's anchor height: the title fits above the cards, the buttons end above the bar.
constexpr double kStoreAnchorY = 90;
}  // namespace

rt::RoomDef StoreRoom() {
  using namespace kind;
  // The scroller and the anchor come first, so every card stands on its slot from its creation on.
  // Cards and buttons take their places from the anchor; the placeholder ob_prepare33 follows the
  // arrow-count card (ob_prepare11 and ob_prepare22 would sit on the stone and arrow-count cards).
  return {"r_store", "spr_back_store",
          {
              {o_scroll, 0, 0},
              {ob_buysys, 0, kStoreAnchorY},
              {ob_storesitem, 0, 0},
              {ob_storesiteco, 0, 0},
              {ob_storesiteax, 0, 0},
              {ob_arrowback, 0, 0},
              {ob_fireback, 0, 0},
              {ob_stoneback, 0, 0},
              {ob_uparrownumberback, 0, 0},
              {ob_prepare33, 0, 0},
              {ob_buym, 0, 0},
              {ob_upcoin, 0, 0},
              {ob_buyax, 0, 0},
              {ob_uparrow, 0, 0},
              {ob_upfire, 0, 0},
              {ob_upstone, 0, 0},
              {ob_uparrownumber, 0, 0},
              {ob_storedraw, 0, 0},
              {ob_storename, 160, 46},  // top left, clear of the banner at the top edge's middle
              {ob_moneydraw, 0, 486},
              {ob_storeexit, 830, 10},
              {ob_tutorialstore5, 0, 0},
              {ob_storesys, 0, 0},
          }};
}

}  // namespace frog
