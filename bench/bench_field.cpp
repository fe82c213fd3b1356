// The main field at its busiest: the fastest axe in a dance, ore and texts at their caps, many frogs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "busy_field.h"

namespace {

using namespace frog;

constexpr int kWarmUp = 90;  // long enough for ore, texts and coins to reach their steady numbers

void BM_FieldAtFullDig(benchmark::State& state) {
  bench::BusyField field;
  rt::World& world = field.world;
  for (int i = 0; i < kWarmUp; ++i) world.RunFrame();

  std::vector<double> micros;
  double ore = 0, texts = 0, coins = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    world.RunFrame();
    const auto end = std::chrono::steady_clock::now();
    micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    ore += world.Count(kind::ob_money);
    texts += world.Count(kind::ob_minemoneytext);
    coins += world.Count(kind::ob_frogmoney);
  }
  std::sort(micros.begin(), micros.end());
  const double frames = static_cast<double>(micros.size());
  state.counters["median_us"] = micros[micros.size() / 2];
  state.counters["worst_us"] = micros.back();
  state.counters["ore_in_flight"] = ore / frames;
  state.counters["value_texts"] = texts / frames;
  state.counters["coins_in_flight"] = coins / frames;
  state.counters["frogs"] = bench::kFrogCount;
}
BENCHMARK(BM_FieldAtFullDig)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
