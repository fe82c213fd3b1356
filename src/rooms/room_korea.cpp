// The main field: the ground and the mine, the frogs' collector, buy and merge buttons, the currency bar.
#include "common/kinds.h"
#include "rooms/room_defs.h"

namespace frog {

// Left free for what comes later: skill buttons bottom right above the bar, the adventure and trade
// buttons on the right edge (y 210..330), the mine's health bar at (245, 240)–(420, 250).
rt::RoomDef KoreaRoom() {
  using namespace kind;
  return {"r_korea", "spr_back_korea",
          {
              {ob_storebarunder, 0, 486},
              // Created before the jewel loader: the mine clears the jewels it finds.
              {ob_mine, 198, 205},
              {ob_frogbank, 10, 0},
              {ob_moneydraw, 0, 486},
              {ob_mineral, 280, 514},
              {ob_battle, 576, 521},
              // The ticket count and the frog's price sit above the merge and buy buttons.
              {ob_dancedraw, 0, 0},
              {ob_frogadd, 772, 84},
              {ob_buyfrog, 864, 84},
              {ob_store, 768, 148},
              {ob_set, 888, 148},
              // The ranking and the book at the top right, clear of the ad banner in the top edge's
              // middle, of the notices under it and of the meadow where the tutorial speaks.
              {ob_trophy, 656, 0},
              {ob_achivement, 728, 0},
              {ob_adventure, 848, 214},
              {ob_bulbcreate, 744, 214},
              {ob_trade, 848, 276},
              {ob_asmrgo, 788, 276},
              {ob_leafsys, 0, 0},
              {ob_changeleafjew, 0, 0},
              // The skills stand on the left, where the arrows start, clear of the monsters' way.
              {ob_skillgo, 14, 64},
              {ob_skill2, 14, 158},
              {ob_firego, 14, 252},
              // The mine's health, with its two jewel buttons on its bar, where a player under attack
              // looks, above the fight.
              {ob_drawmine, 0, 0},
              {ob_minehpsys, 0, 0},
              {ob_minehpup, 250, 166},
              {ob_minehpheal, 322, 166},
              {ob_welcome, 280, 58},  // under the ad banner, above the jewel buttons
              // The tutorial's overlays of the field, each showing only at its own stage.
              {ob_tutorial1, 0, 0},
              {ob_tutorialmanyboss, 0, 0},
              {ob_tutorial4_5, 0, 0},
              {ob_tutorialinap6, 0, 0},
              {ob_storesys, 0, 0},
              {ob_enemysave, 0, 0},
              {ob_frogstoresys, 0, 0},
              {ob_jewstore, 0, 0},
              // The loaders come last, after everything else on the field has been made.
              {ob_enemyload, 0, 0},
              {ob_frogloadsys, 0, 0},
              {ob_jewload, 0, 0},
          }};
}

}  // namespace frog
