// What the browser's entry point (web_main.cpp) lends a benchmark linked into the same page
// (bench/web/draw_bench.cpp): the played game, and a step of the benchmark's own after each frame.
#pragma once

#include <functional>

#include "rooms/run_game.h"
#include "runtime/world.h"

namespace frog::web {

// Null until the page starts playing.
SteppedGame* PlayedGame();
// Runs after each frame of the played game, before the last is shown.
void SetBetweenFrames(std::function<void(rt::World&)> step);

}  // namespace frog::web
