// The contact phase alone, on the busiest fight and on that fight's load doubled up to sixteen times: the
// pairs it begins with (every overlap, but only the earliest of a side that meets once) found and put in the
// order they meet, per frame and per living instance; and the whole frame before it, per living instance.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "brief.h"
#include "busiest_fight.h"
#include "busy_field.h"
#include "combat/enemy.h"

namespace {

using namespace frog;
using bench::BusyField;

// The busiest fight of bench_field.cpp with everything in it multiplied: the frogs, every monster a spawn
// makes, the bosses at the mine, the stones, flames and arrows.
void BM_ContactsInTheBusiestFight(benchmark::State& state) {
  const int times = static_cast<int>(state.range(0));
  BusyField field(13, 9);
  rt::World& world = field.world;
  rt::Random& r = world.random();
  for (int i = bench::kFrogCount; i < bench::kFrogCount * times; ++i) {
    const auto& row = frogs::kFrogs[static_cast<size_t>(i % frogs::kFrogKinds)];
    const double x = r.Real(0, 200);  // one draw after the other, as every compiler orders them
    world.Create(row.frog, x, r.Real(410, 490));
  }
  world.Create(kind::ob_manychoicesys, 0, 0);
  rt::InstId newest = 0;
  int frame = 0;
  double frame_us = 0;
  const auto step = [&] {
    const auto start = std::chrono::steady_clock::now();
    world.RunFrame();
    frame_us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    for (rt::Instance* m : world.List(kind::ob_anymonster)) {
      if (m->id() <= newest) continue;
      for (int k = 1; k < times; ++k) {
        const double x = r.Real(910, 940);
        world.Create(m->kind(), x, r.Real(330, 455));
      }
    }
    for (rt::Instance* m : world.List(kind::ob_anymonster)) newest = std::max(newest, m->id());
    bench::FeedBusiestFight(world, field.mine, frame, times);
    ++frame;
  };
  for (int i = 0; i < bench::Brief(600); ++i) step();
  std::vector<double> micros, per_instance, frame_per_instance;
  double pairs = 0, instances = 0;
  for (auto _ : state) {
    step();
    const auto start = std::chrono::steady_clock::now();
    const std::size_t found = world.FindContacts();
    const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(us / 1e6);
    const double living = static_cast<double>(world.Living().size());
    micros.push_back(us);
    per_instance.push_back(us / living);
    frame_per_instance.push_back(frame_us / living);
    pairs += static_cast<double>(found);
    instances += living;
  }
  std::sort(micros.begin(), micros.end());
  std::sort(per_instance.begin(), per_instance.end());
  std::sort(frame_per_instance.begin(), frame_per_instance.end());
  const double frames = static_cast<double>(micros.size());
  state.counters["median_us"] = micros[micros.size() / 2];
  state.counters["worst_us"] = micros.back();
  state.counters["us_per_instance"] = per_instance[per_instance.size() / 2];
  state.counters["frame_us_per_instance"] = frame_per_instance[frame_per_instance.size() / 2];
  state.counters["instances"] = instances / frames;
  state.counters["pairs"] = pairs / frames;
}
BENCHMARK(BM_ContactsInTheBusiestFight)
    ->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Arg(16)
    ->Iterations(bench::Brief(300))->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
