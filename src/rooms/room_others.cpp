// The trade screen, the book, the ranking page and the settings room.
#include "common/kinds.h"
#include "rooms/room_defs.h"

namespace frog {

using namespace kind;

// The exit stands top right in every room that leads back; the book's wider way back to the store
// keeps the same right edge.
constexpr double kExitX = 836, kExitY = 14;
constexpr double kBack4X = 816;
// The settings and the ranking page keep the frogs and monsters the field carries in (only the store,
// the book and the trade screen clear them): their page stands in front of them, and of the coins the
// frogs send up, and behind the page's own buttons.
constexpr int kPageCoversCarried = kDepthOre - 5;
constexpr double kBookAnchorY = 94;  // the cards stand where the book first makes them, at y 108

rt::RoomDef TradeRoom() {
  return {"trade", "spr_back_trade",
          {
              {ob_storebarunder, 0, 486},
              // The banner's pages on the left, the ghost who promotes the hero on the right, its lines beside it.
              {ob_banner, 0, 100},
              {ob_bannerdraw, 0, 0},
              {ob_ghost, 790, 262},
              // The ticket and broom buttons, bought with jewels, stand together on the right.
              {ob_danceprice, 760, 392},
              {ob_broomprice, 860, 392},
              {ob_storeexit, kExitX, kExitY},
              {ob_moneydraw, 0, 486},
              {ob_tutorialtrade2, 0, 0},
              {ob_storesys, 0, 0},
          }};
}

rt::RoomDef BookRoom() {
  // Like the store: the scroller and the anchor first, so every card stands on its slot from the start.
  return {"book", "spr_back_book",
          {
              {o_scroll, 0, 0},
              {ob_buysys, 0, kBookAnchorY},
              {ob_book, 330, 442},  // on the floor under the strip; the currency bar would cover it
              {ob_drawachivement, 0, 0},
              {ob_bookname, 160, 46},  // top left, clear of the banner at the top edge's middle
              {ob_back4, kBack4X, kExitY},
              {ob_tutorialbook, 0, 0},
              {ob_storesys, 0, 0},
          }};
}

// Two cards on the strip: the ranking card with the play time, and the rewarded-video card.
rt::RoomDef GoogleRoom() {
  return {"google", "spr_back_google",
          {
              {o_scroll, 0, 0},
              {ob_buysys, 0, kBookAnchorY},
              {ob_rank, 0, 0},
              {ob_googledraw, 0, 0},
              {ob_rankgo, 0, 0},
              {o_rewardad, 0, 0},
              {ob_adgo, 0, 0},
              {ob_storeexit, kExitX, kExitY},
              {ob_moneydraw, 0, 486},
              {ob_storesys, 0, 0},
          },
          kPageCoversCarried};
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
              // Help: the question mark beside the title starts the tutorial over.
              {ob_questionmark, 244, 24},
              {ob_storeexit, kExitX, kExitY},
              {ob_storesys, 0, 0},
          },
          kPageCoversCarried};
}

}  // namespace frog
