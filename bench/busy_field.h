// The main field at its busiest, shared by the benchmarks: the fastest axe held on the mine in a dance,
// with forty frogs of every kind; and the timing of its frames.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "common/kinds.h"
#include "common/room_ids.h"
#include "frogs/frog_tables.h"
#include "rooms/game.h"
#include "runtime/file_store.h"
#include "runtime/world.h"
#include "state/game_state.h"

namespace frog::bench {

inline constexpr int kFrogCount = 40;

struct BusyField {
  explicit BusyField(std::uint64_t seed = 11, double uplevel = 0)
      : assets(rt::Assets::Load(FROGMINE_SOURCE_ASSETS)), audio(&assets), files(""),
        world(GameDefinition(), assets, audio, &files, seed) {
    gs = GameState{};
    gs.tutorial = 77;
    gs.axeindex = 4;
    gs.dancetime = 1;
    gs.uplevel = uplevel;
    gs.uparrownumber = 3;
    gs.hpmine = 1e12;  // the mine never explodes: a fight goes on
    world.EnterRoomNow(kRoomKorea);
    for (int i = 0; i < kFrogCount; ++i) {
      const auto& row = frogs::kFrogs[static_cast<size_t>(i % frogs::kFrogKinds)];
      const double x = world.random().Real(0, 200);  // one draw after the other, as every compiler orders them
      world.Create(row.frog, x, world.random().Real(410, 490));
    }
    mine = world.First(kind::ob_mine)->Box();
    world.QueuePointer({rt::PointerEvent::Type::kPress, mine.CentreX(), mine.CentreY()});
  }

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
