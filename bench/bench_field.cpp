// The main field at its busiest: the fastest axe in a dance, forty frogs, and then the fights on top:
// a top-level wave nobody fights, and the busiest fight with bosses and every skill at once.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "brief.h"
#include "busiest_fight.h"
#include "busy_field.h"
#include "combat/enemy.h"

namespace {

using namespace frog;
using bench::BusyField;

void BM_FieldAtFullDig(benchmark::State& state) {
  BusyField field;
  double ore = 0, texts = 0, coins = 0;
  // Long enough for ore, texts and coins to reach their steady numbers.
  field.Measure(state, 90, [&](int) {
    ore += field.world.Count(kind::ob_money);
    texts += field.world.Count(kind::ob_minemoneytext);
    coins += field.world.Count(kind::ob_frogmoney);
  });
  const double frames = static_cast<double>(state.iterations());
  state.counters["ore_in_flight"] = ore / frames;
  state.counters["value_texts"] = texts / frames;
  state.counters["coins_in_flight"] = coins / frames;
}
BENCHMARK(BM_FieldAtFullDig)->Iterations(bench::Brief(3000))->Unit(benchmark::kMicrosecond);

// A top-level wave that nobody fights: monsters pile up on their way until they reach the mine. The
// argument multiplies every spawn, to show how the cost grows.
void BM_FieldInATopLevelWave(benchmark::State& state) {
  const int times = static_cast<int>(state.range(0));
  BusyField field(11, 9);
  rt::World& world = field.world;
  world.Create(kind::ob_manychoicesys, 0, 0);
  rt::InstId newest = 0;
  field.Measure(state, 600, [&](int) {
    for (rt::Instance* m : world.List(kind::ob_anymonster)) {
      if (m->id() <= newest) continue;
      for (int k = 1; k < times; ++k) {
        const double x = world.random().Real(910, 940);  // one draw after the other, as every compiler orders them
        world.Create(m->kind(), x, world.random().Real(330, 455));
      }
    }
    for (rt::Instance* m : world.List(kind::ob_anymonster)) newest = std::max(newest, m->id());
    gs.manysecond = 59;  // the wave never ends
  });
}
BENCHMARK(BM_FieldInATopLevelWave)->Arg(1)->Arg(2)->Arg(4)->Iterations(bench::Brief(3000))->Unit(benchmark::kMicrosecond);

// The busiest fight: the top-level wave, six bosses at the mine, thirty stones and six flames falling,
// six arrows fired every frame. The argument multiplies the bosses and the projectiles.
void BM_FieldInTheBusiestFight(benchmark::State& state) {
  const int times = static_cast<int>(state.range(0));
  BusyField field(13, 9);
  rt::World& world = field.world;
  world.Create(kind::ob_manychoicesys, 0, 0);
  field.Measure(state, 600, [&](int frame) {
    bench::FeedBusiestFight(world, field.mine, frame, times);
  });
}
BENCHMARK(BM_FieldInTheBusiestFight)->Arg(1)->Arg(2)->Arg(4)->Iterations(bench::Brief(3000))->Unit(benchmark::kMicrosecond);

}  // namespace
