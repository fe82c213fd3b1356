// The main field at its busiest: the fastest axe in a dance, ore and texts at their caps, many frogs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "common/kinds.h"
#include "frogs/frog_tables.h"
#include "rooms/game.h"
#include "rooms/rooms.h"
#include "runtime/file_store.h"
#include "runtime/world.h"
#include "state/game_state.h"

namespace {

using namespace frog;

constexpr int kFrogCount = 40;
constexpr int kWarmUp = 90;  // long enough for ore, texts and coins to reach their steady numbers

void BM_FieldAtFullDig(benchmark::State& state) {
  const rt::Assets assets = rt::Assets::Load(FROGMINE_SOURCE_ASSETS);
  rt::ModelAudio audio(&assets);
  rt::FileStore files("");
  rt::World world(GameDefinition(), assets, audio, &files, 11);
  gs = GameState{};
  gs.tutorial = 77;
  gs.axeindex = 4;
  gs.dancetime = 1;
  world.EnterRoomNow(kRoomKorea);
  for (int i = 0; i < kFrogCount; ++i) {
    const auto& row = frogs::kFrogs[static_cast<size_t>(i % frogs::kFrogKinds)];
    world.Create(row.frog, world.random().Real(0, 200), world.random().Real(410, 490));
  }
  const rt::Rect mine = world.First(kind::ob_mine)->Box();
  world.QueuePointer({rt::PointerEvent::Type::kPress, mine.CentreX(), mine.CentreY()});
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
  state.counters["frogs"] = kFrogCount;
}
BENCHMARK(BM_FieldAtFullDig)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
