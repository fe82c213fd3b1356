// Painting the busiest main field on the CPU, as on machines without a GPU: time per drawn frame at the
// window sizes of a laptop and a full-HD screen, and the pictures and texts it keeps.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "brief.h"
#include "busy_field.h"
#include "runtime/sdl/painter.h"
#include "runtime/view.h"

namespace {

using namespace frog;

constexpr int kWarmUp = 90;

void BM_PaintBusyField(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0)), height = width * 9 / 16;
  bench::BusyField field;
  rt::World& world = field.world;

  // The layout of a window's pixels on a 24-bit X display.
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
  std::vector<double> micros;
  {
    rt::Painter painter(target, field.assets);
    painter.SetView(static_cast<double>(width) / rt::kViewWidth, 0, 0);
    for (int i = 0; i < kWarmUp; ++i) {
      world.RunFrame();
      painter.Paint(world.last_draw());
    }
    for (auto _ : state) {
      world.RunFrame();
      const auto start = std::chrono::steady_clock::now();
      painter.Clear(rt::kBlack);
      painter.Paint(world.last_draw());
      micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["picture_MiB"] = static_cast<double>(painter.sprite_cache().bytes()) / (1 << 20);
    state.counters["text_MiB"] = static_cast<double>(painter.text_cache().bytes()) / (1 << 20);
  }
  SDL_FreeSurface(target);
  std::sort(micros.begin(), micros.end());
  state.counters["median_us"] = micros[micros.size() / 2];
  state.counters["worst_us"] = micros.back();
}
BENCHMARK(BM_PaintBusyField)->Arg(960)->Arg(1920)->Iterations(frog::bench::Brief(300))->Unit(benchmark::kMillisecond);

}  // namespace
