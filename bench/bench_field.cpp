// The main field at its busiest: the fastest axe in a dance, ore and texts at their caps, many frogs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "combat/enemy.h"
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

namespace {

// A level-9 wave that nobody fights, with forty frogs and the fastest axe in a dance: monsters pile up
// on their way until they reach the mine. The argument multiplies every spawn, to show how the cost grows.
void BM_FieldInATopLevelWave(benchmark::State& state) {
  const int times = static_cast<int>(state.range(0));
  const rt::Assets assets = rt::Assets::Load(FROGMINE_SOURCE_ASSETS);
  rt::ModelAudio audio(&assets);
  rt::FileStore files("");
  rt::World world(GameDefinition(), assets, audio, &files, 11);
  gs = GameState{};
  gs.tutorial = 77;
  gs.axeindex = 4;
  gs.dancetime = 1;
  gs.uplevel = 9;
  gs.hpmine = 1e12;
  world.EnterRoomNow(kRoomKorea);
  for (int i = 0; i < kFrogCount; ++i) {
    const auto& row = frogs::kFrogs[static_cast<size_t>(i % frogs::kFrogKinds)];
    world.Create(row.frog, world.random().Real(0, 200), world.random().Real(410, 490));
  }
  world.Create(kind::ob_manychoicesys, 0, 0);
  const rt::Rect mine = world.First(kind::ob_mine)->Box();
  world.QueuePointer({rt::PointerEvent::Type::kPress, mine.CentreX(), mine.CentreY()});
  rt::InstId newest = 0;
  const auto multiply = [&] {
    for (rt::Instance* m : world.List(kind::ob_anymonster)) {
      if (m->id() <= newest) continue;
      for (int k = 1; k < times; ++k) world.Create(m->kind(), world.random().Real(910, 940), world.random().Real(330, 455));
    }
    for (rt::Instance* m : world.List(kind::ob_anymonster)) newest = std::max(newest, m->id());
  };
  for (int i = 0; i < 600; ++i) {
    world.RunFrame();
    multiply();
    gs.manysecond = 59;  // the wave never ends
  }
  std::vector<double> micros;
  double monsters = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    world.RunFrame();
    micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    multiply();
    gs.manysecond = 59;
    monsters += world.Count(kind::ob_anymonster);
  }
  std::sort(micros.begin(), micros.end());
  state.counters["median_us"] = micros[micros.size() / 2];
  state.counters["worst_us"] = micros.back();
  state.counters["monsters"] = monsters / static_cast<double>(micros.size());
}
BENCHMARK(BM_FieldInATopLevelWave)->Arg(1)->Arg(2)->Arg(4)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// The busiest fight: a level-9 wave, six bosses at the mine, thirty stones and six flames falling, six
// arrows fired every frame, forty frogs and the fastest axe in a dance. The argument multiplies the
// monsters, bosses and projectiles.
void BM_FieldInTheBusiestFight(benchmark::State& state) {
  const int times = static_cast<int>(state.range(0));
  const rt::Assets assets = rt::Assets::Load(FROGMINE_SOURCE_ASSETS);
  rt::ModelAudio audio(&assets);
  rt::FileStore files("");
  rt::World world(GameDefinition(), assets, audio, &files, 13);
  gs = GameState{};
  gs.tutorial = 77;
  gs.axeindex = 4;
  gs.dancetime = 1;
  gs.uplevel = 9;
  gs.uparrownumber = 3;
  gs.hpmine = 1e12;
  world.EnterRoomNow(kRoomKorea);
  for (int i = 0; i < kFrogCount; ++i) {
    const auto& row = frogs::kFrogs[static_cast<size_t>(i % frogs::kFrogKinds)];
    world.Create(row.frog, world.random().Real(0, 200), world.random().Real(410, 490));
  }
  world.Create(kind::ob_manychoicesys, 0, 0);
  const rt::Rect mine = world.First(kind::ob_mine)->Box();
  world.QueuePointer({rt::PointerEvent::Type::kPress, mine.CentreX(), mine.CentreY()});
  rt::Random& r = world.random();
  const auto keep_busy = [&](int frame) {
    // Bosses never die here: they stand at the mine and strike it.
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
  };
  for (int i = 0; i < 600; ++i) {
    world.RunFrame();
    keep_busy(i);
  }
  std::vector<double> micros;
  double instances = 0;
  int frame = 600;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    world.RunFrame();
    micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    keep_busy(frame++);
    instances += static_cast<double>(world.Living().size());
  }
  std::sort(micros.begin(), micros.end());
  state.counters["median_us"] = micros[micros.size() / 2];
  state.counters["worst_us"] = micros.back();
  state.counters["instances"] = instances / static_cast<double>(micros.size());
}
BENCHMARK(BM_FieldInTheBusiestFight)->Arg(1)->Arg(2)->Arg(4)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
