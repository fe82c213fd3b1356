// The main field at its busiest (StartBusyField) in a world of its own, shared by the benchmarks; and the
// timing of its frames.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "busiest_fight.h"
#include "rooms/game.h"
#include "runtime/file_store.h"
#include "runtime/world.h"

namespace frog::bench {

struct BusyField {
  explicit BusyField(std::uint64_t seed = 11, double uplevel = 0)
      : assets(rt::Assets::Load(FROGMINE_SOURCE_ASSETS)), audio(&assets), files(""),
        world(GameDefinition(), assets, audio, &files, seed), mine(StartBusyField(world, uplevel)) {}

  // Runs `warm_up` frames, then times one frame per iteration; `between` runs after every frame, untimed.
  void Measure(benchmark::State& state, int warm_up, const std::function<void(int)>& between) {
    for (int i = 0; i < warm_up; ++i) {
      world.RunFrame();
      between(i);
    }
    std::vector<double> micros;
    double instances = 0;
    int frame = warm_up;
    for (auto _ : state) {
      const auto start = std::chrono::steady_clock::now();
      world.RunFrame();
      micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
      between(frame++);
      instances += static_cast<double>(world.Living().size());
    }
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["worst_us"] = micros.back();
    state.counters["instances"] = instances / static_cast<double>(micros.size());
  }

  rt::Assets assets;
  rt::ModelAudio audio;
  rt::FileStore files;
  rt::World world;
  rt::Rect mine;
};

}  // namespace frog::bench
