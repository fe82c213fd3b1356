// The busiest fight drawn by the real page (bench/web/draw.sh): linked beside the browser build's entry
// point, one export turns the played game into the fight of fight_logic.cpp and feeds it after every frame,
// so the page's own clock and canvas show it.
#include <emscripten.h>

#include "../busiest_fight.h"
#include "web_main.h"

extern "C" {

// Once the page plays: true when the fight is on.
EMSCRIPTEN_KEEPALIVE int frogmine_bench_busiest() {
  frog::SteppedGame* game = frog::web::PlayedGame();
  if (!game) return 0;
  const rt::Rect mine = frog::bench::StartBusiestFight(game->world());
  frog::web::SetBetweenFrames([mine, frame = 0](rt::World& world) mutable {
    frog::bench::FeedBusiestFight(world, mine, frame++);
  });
  return 1;
}

}  // extern "C"
