// Painting the busiest main field and the busiest fight on the CPU, as on machines without a GPU: time per
// drawn frame at the window sizes of a laptop and a full-HD screen, and the pictures and texts it keeps.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

#include "brief.h"
#include "busiest_fight.h"
#include "busy_field.h"
#include "combat/enemy.h"
#include "runtime/sdl/painter.h"
#include "runtime/view.h"

namespace {

using namespace frog;

constexpr int kWarmUp = 90;

// Paints the field's frames at a window of `width` (16:9) after `warm_up` frames, the last 90 of them
// (one in a brief run) painted too; `between` runs after every frame of the game, untimed.
void PaintFrames(benchmark::State& state, bench::BusyField& field, int warm_up, const std::function<void(int)>& between) {
  const int width = static_cast<int>(state.range(0)), height = width * 9 / 16;
  rt::World& world = field.world;

  // The layout of a window's pixels on a 24-bit X display.
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
  std::vector<double> micros;
  int frame = 0;
  {
    rt::Painter painter(target, field.assets);
    painter.SetView(static_cast<double>(width) / rt::kViewWidth, 0, 0);
    for (; frame < warm_up; ++frame) {
      world.RunFrame();
      between(frame);
      if (frame + bench::Brief(kWarmUp) >= warm_up) painter.Paint(world.last_draw());
    }
    for (auto _ : state) {
      world.RunFrame();
      between(frame++);
      const auto start = std::chrono::steady_clock::now();
      painter.Paint(world.last_draw(), rt::kBlack);
      micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["picture_MiB"] = static_cast<double>(painter.sprite_cache().bytes()) / (1 << 20);
    state.counters["text_MiB"] = static_cast<double>(painter.text_cache().bytes()) / (1 << 20);
  }
  SDL_FreeSurface(target);
  std::sort(micros.begin(), micros.end());
  state.counters["median_us"] = micros[micros.size() / 2];
  state.counters["p99_us"] = micros[micros.size() * 99 / 100];
  state.counters["worst_us"] = micros.back();
}

void BM_PaintBusyField(benchmark::State& state) {
  bench::BusyField field;
  PaintFrames(state, field, kWarmUp, [](int) {});
}
BENCHMARK(BM_PaintBusyField)->Arg(960)->Arg(1920)->Iterations(frog::bench::Brief(300))->Unit(benchmark::kMillisecond);

// The busiest fight of bench_field.cpp: a top-level wave, six bosses at the mine that never die, stones and
// flames falling, arrows fired every frame.
void BM_PaintBusiestFight(benchmark::State& state) {
  bench::BusyField field(13, 9);
  rt::World& world = field.world;
  world.Create(kind::ob_manychoicesys, 0, 0);
  PaintFrames(state, field, 600, [&](int frame) {
    bench::FeedBusiestFight(world, field.mine, frame);
  });
}
BENCHMARK(BM_PaintBusiestFight)->Arg(960)->Arg(1920)->Iterations(frog::bench::Brief(300))->Unit(benchmark::kMillisecond);

}  // namespace
