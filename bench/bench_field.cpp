// The main field at its busiest: the fastest axe in a dance, forty frogs, and then the fights on top:
// a top-level wave nobody fights, and the busiest fight with bosses and every skill at once.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

#include "combat/enemy.h"
#include "common/kinds.h"
#include "common/room_ids.h"
#include "frogs/frog_tables.h"
#include "rooms/game.h"
#include "runtime/file_store.h"
#include "runtime/world.h"
#include "state/game_state.h"

namespace {

using namespace frog;

constexpr int kFrogCount = 40;

// The main field with forty frogs and a finger on the mine, the fastest axe, a dance party on.
struct BusyField {
  rt::Assets assets = rt::Assets::Load(FROGMINE_SOURCE_ASSETS);
  rt::ModelAudio audio{&assets};
  rt::FileStore files{""};
  rt::World world;
  rt::Rect mine;

  BusyField(std::uint64_t seed, double uplevel) : world(GameDefinition(), assets, audio, &files, seed) {
    gs = GameState{};
    gs.tutorial = 77;
    gs.axeindex = 4;
    gs.dancetime = 1;
    gs.uplevel = uplevel;
    gs.uparrownumber = 3;
    gs.hpmine = 1e12;  // the mine never explodes: the fight goes on
    world.EnterRoomNow(kRoomKorea);
    for (int i = 0; i < kFrogCount; ++i) {
      const auto& row = frogs::kFrogs[static_cast<size_t>(i % frogs::kFrogKinds)];
      world.Create(row.frog, world.random().Real(0, 200), world.random().Real(410, 490));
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
};

void BM_FieldAtFullDig(benchmark::State& state) {
  BusyField field(11, 0);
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
BENCHMARK(BM_FieldAtFullDig)->Iterations(3000)->Unit(benchmark::kMicrosecond);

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
      for (int k = 1; k < times; ++k) world.Create(m->kind(), world.random().Real(910, 940), world.random().Real(330, 455));
    }
    for (rt::Instance* m : world.List(kind::ob_anymonster)) newest = std::max(newest, m->id());
    gs.manysecond = 59;  // the wave never ends
  });
}
BENCHMARK(BM_FieldInATopLevelWave)->Arg(1)->Arg(2)->Arg(4)->Iterations(3000)->Unit(benchmark::kMicrosecond);

// The busiest fight: the top-level wave, six bosses at the mine, thirty stones and six flames falling,
// six arrows fired every frame. The argument multiplies the bosses and the projectiles.
void BM_FieldInTheBusiestFight(benchmark::State& state) {
  const int times = static_cast<int>(state.range(0));
  BusyField field(13, 9);
  rt::World& world = field.world;
  rt::Random& r = world.random();
  world.Create(kind::ob_manychoicesys, 0, 0);
  field.Measure(state, 600, [&](int frame) {
    // Bosses never die here: they stand at the mine and strike it.
    for (rt::Instance* boss : world.List(kind::ob_anyboss)) static_cast<combat::Enemy*>(boss)->health1 = 1e9;
    while (world.Count(kind::ob_anyboss) < 6 * times) {
      rt::Instance* boss = world.Create(kind::ob_warrior2, field.mine.right - 20, r.Real(380, 440));
      static_cast<combat::Enemy*>(boss)->health1 = 1e9;
    }
    if (frame % 60 == 0) {
      for (int i = 0; i < 30 * times; ++i) world.Create(kind::ob_stone, r.Real(390, 960), r.Real(-500, 0));
      for (int i = 0; i < 6 * times; ++i) world.Create(kind::ob_skillfire, r.Real(480, 960), r.Real(-300, 0));
    }
    for (int i = 0; i < 6 * times; ++i) world.Create(kind::ob_skill, r.Real(130, 350), r.Real(200, 500));
    gs.manysecond = 59;
  });
}
BENCHMARK(BM_FieldInTheBusiestFight)->Arg(1)->Arg(2)->Arg(4)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
