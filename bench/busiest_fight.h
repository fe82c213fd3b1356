// What keeps the busiest fight going between its frames, shared by the field, contact and paint benchmarks
// and the browser's fight benchmark: six bosses per load that never die at the mine, stones and flames
// falling every two seconds, arrows fired every frame, and a wave that never ends.
#pragma once

#include "combat/enemy.h"
#include "common/kinds.h"
#include "runtime/world.h"
#include "state/game_state.h"

namespace frog::bench {

inline void FeedBusiestFight(rt::World& world, const rt::Rect& mine, int frame, int times = 1) {
  rt::Random& r = world.random();
  for (rt::Instance* boss : world.List(kind::ob_anyboss)) static_cast<combat::Enemy*>(boss)->health1 = 1e9;
  while (world.Count(kind::ob_anyboss) < 6 * times) {
    rt::Instance* boss = world.Create(kind::ob_warrior2, mine.right - 20, r.Real(380, 440));
    static_cast<combat::Enemy*>(boss)->health1 = 1e9;
  }
  if (frame % 60 == 0) {
    for (int i = 0; i < 30 * times; ++i) world.Create(kind::ob_stone, r.Real(390, 960), r.Real(-500, 0));
    for (int i = 0; i < 6 * times; ++i) world.Create(kind::ob_skillfire, r.Real(480, 960), r.Real(-300, 0));
  }
  for (int i = 0; i < 6 * times; ++i) world.Create(kind::ob_skill, r.Real(130, 350), r.Real(200, 500));
  gs.manysecond = 59;
}

}  // namespace frog::bench
