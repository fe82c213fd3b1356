// The main field's savers with forty frogs walking: the progress file and every snapshot file each frame,
// through the file store against rewriting them in place; and a hostile set of snapshot files.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "brief.h"
#include "common/kinds.h"
#include "common/room_ids.h"
#include "frogs/frog_tables.h"
#include "rooms/game.h"
#include "runtime/file_store.h"
#include "runtime/world.h"
#include "save_baseline.h"
#include "state/game_state.h"
#include "state/progress_file.h"
#include "state/snapshot.h"
#include "state/tutorial_stages.h"

namespace {

using namespace frog;

// The timed frames per run: 6000, or 60 in a brief run.
const int kFrames = bench::Brief(6000);
constexpr int kFrogCount = 40;

std::string MakeTempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "frogmine-bench-XXXXXX").string();
  return ::mkdtemp(pattern.data()) ? pattern : std::string();
}

// The field as the savers see it; without a file store of its own, so only the timed saves write.
struct Field {
  // Members are built in this order: the audio takes the address of the assets and the world takes
  // both, so they must be declared before it.
  rt::Assets assets = rt::Assets::Load(FROGMINE_SOURCE_ASSETS);
  rt::ModelAudio audio{&assets};
  rt::World world{GameDefinition(), assets, audio, nullptr, 5};
  Field() {
    // The game state is a global that outlives any Field. Resetting it before the room is entered
    // keeps the money and progress of one timed run out of the next.
    gs = GameState{};
    gs.tutorial = tutorial::kFinished;
    world.EnterRoomNow(kRoomKorea);
    for (int i = 0; i < kFrogCount; ++i) {
      // The index wraps around the table, so the forty frogs are spread over its kinds as evenly
      // as the count allows.
      const auto& row = frogs::kFrogs[static_cast<size_t>(i % frogs::kFrogKinds)];
      world.Create(row.frog, world.random().Real(0, 200), world.random().Real(410, 490));
    }
  }
};

// The kinds the savers write at level 0, in their order.
std::vector<rt::KindId> SavedKinds() {
  std::vector<rt::KindId> out = {kind::ob_flyz, kind::ob_mushroom};
  for (const SnapshotRow& row : kSnapshotRows) {
    // Enemy rows are left out, so the benchmark neither saves them nor counts their files.
    if (row.pair != SnapshotPair::kEnemy) out.push_back(row.kind);
  }
  return out;
}

struct Times {
  double median = 0, p99 = 0, worst = 0;
};
// Takes its samples by value, so sorting leaves the caller's order alone. It needs at least one
// sample. With 30 samples the median is entry 15 and the p99 is entry 29, the same as the worst.
Times Summarise(std::vector<double> us) {
  std::sort(us.begin(), us.end());
  return {us[us.size() / 2], us[us.size() * 99 / 100], us.back()};
}

// Builds a new Field for each call, with the same seed and a reset game state, so both ways of
// saving start from the same field. The game's frame runs before the clock starts, and only `save`
// is timed.
template <class Save>
Times TimeSaves(Save save) {
  Field field;
  std::vector<double> us;
  us.reserve(kFrames);
  for (int f = 0; f < kFrames; ++f) {
    field.world.RunFrame();
    // Changes a saved amount each frame, so the progress data is not the same from one save to the
    // next.
    gs.minemoney += 150;
    const auto start = std::chrono::steady_clock::now();
    save(field.world);
    us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  return Summarise(us);
}

void BM_FieldSavesWithFortyFrogs(benchmark::State& state) {
  const std::vector<rt::KindId> kinds = SavedKinds();
  for (auto _ : state) {
    const std::string store_dir = MakeTempDir(), naive_dir = MakeTempDir();
    Times store;
    {
      rt::FileStore files(store_dir);
      store = TimeSaves([&](rt::World& world) {
        SaveProgress(files);
        // Goes through the same list of kinds as the in-place writer below, so both cover the same
        // set of snapshot files.
        for (rt::KindId k : kinds) SaveSnapshot(world, files, k);
        files.Tick();
      });
    }
    std::string text;
    // Collecting the keys and values is part of the timed work here, since the store's savers are
    // also handed the live world and read it inside their own timing.
    const Times naive = TimeSaves([&](rt::World& world) {
      std::vector<std::pair<std::string, std::string>> keys;
      std::vector<double> values;
      for (const NumberField& f : ProgressKeys()) {
        keys.emplace_back(kProgressSection, f.name);
        // Each field carries a pointer to a member of the game state, so the value is read from
        // the live state at the moment of saving.
        values.push_back(gs.*f.member);
      }
      benchsave::WriteInPlace(naive_dir, kProgressFile, keys, values, text);
      for (rt::KindId k : kinds) {
        // The vectors are emptied and reused for each kind, which keeps their memory. Leftover
        // entries would end up in the next kind's file.
        keys.clear();
        values.clear();
        const std::vector<rt::Instance*> living = world.List(k);
        // The count comes first and the positions follow, so each section gets one header. A kind
        // with no living instances writes just a count of 0.
        keys.emplace_back("inst_num", SnapshotCountKey(k));
        values.push_back(static_cast<double>(living.size()));
        for (size_t i = 0; i < living.size(); ++i) {
          keys.emplace_back("position", "x" + std::to_string(i));
          values.push_back(living[i]->x);
          keys.emplace_back("position", "y" + std::to_string(i));
          values.push_back(living[i]->y);
        }
        benchsave::WriteInPlace(naive_dir, SnapshotFile(k), keys, values, text);
      }
    });
    std::filesystem::remove_all(store_dir);
    std::filesystem::remove_all(naive_dir);
    state.counters["store_median_us"] = store.median;
    state.counters["store_p99_us"] = store.p99;
    state.counters["store_worst_us"] = store.worst;
    state.counters["naive_median_us"] = naive.median;
    state.counters["naive_worst_us"] = naive.worst;
    state.counters["median_ratio"] = naive.median / store.median;
    // The file total adds one to the kinds, for the progress file.
    std::printf("%d frames, %zu files, %d frogs walking: store median %.1f us, p99 %.1f us, worst %.1f us | "
                "in place median %.1f us, worst %.1f us | median %.0fx cheaper\n",
                kFrames, kinds.size() + 1, kFrogCount, store.median, store.p99, store.worst, naive.median,
                naive.worst, naive.median / store.median);
  }
}
BENCHMARK(BM_FieldSavesWithFortyFrogs)->Iterations(1)->Unit(benchmark::kMillisecond);

// Every one of the 36 files holding 2000 (the old limit of a kind): the field loads what the bounds let
// through, and must still open and run.
void BM_HostileSnapshots(benchmark::State& state) {
  for (auto _ : state) {
    const std::string dir = MakeTempDir();
    for (const SnapshotRow& row : kSnapshotRows) {
      std::ofstream out(dir + "/" + SnapshotFile(row.kind));
      // The claimed count of 1e300 is far above the 2000 positions that follow and fits no integer
      // type, so the loader has to bound it before using it. Each stream closes at the end of its
      // pass, so the files are complete before the store is opened on the folder.
      out << "[inst_num]\n" << SnapshotCountKey(row.kind) << "=1e300\n\n[position]\n";
      for (int i = 0; i < 2000; ++i) out << 'x' << i << "=123.456789012345678\ny" << i << "=470.1234567890123\n";
    }
    const rt::Assets assets = rt::Assets::Load(FROGMINE_SOURCE_ASSETS);
    rt::ModelAudio audio(&assets);
    rt::FileStore files(dir);
    // Unlike Field, this world is given the file store, so entering the room can read the prepared
    // files.
    rt::World world(GameDefinition(), assets, audio, &files, 5);
    gs = GameState{};
    gs.tutorial = tutorial::kFinished;
    const auto start = std::chrono::steady_clock::now();
    // Loading happens within this call, so the game state has to be set before it, and enter_ms
    // covers it.
    world.EnterRoomNow(kRoomKorea);
    const double enter_ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::vector<double> us;
    // A fixed 30 frames, which a brief run does not shorten.
    for (int f = 0; f < 30; ++f) {
      const auto t = std::chrono::steady_clock::now();
      world.RunFrame();
      us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t).count());
    }
    const Times frames = Summarise(us);
    state.counters["instances"] = static_cast<double>(world.Living().size());
    state.counters["enter_ms"] = enter_ms;
    // The samples are in microseconds; dividing by 1000 gives the milliseconds the counter names
    // promise.
    state.counters["frame_median_ms"] = frames.median / 1000;
    state.counters["frame_worst_ms"] = frames.worst / 1000;
    // The store lives until the end of the iteration, past the removal of its folder, so it is
    // synced while the folder still exists.
    files.Sync();
    std::filesystem::remove_all(dir);
  }
}
BENCHMARK(BM_HostileSnapshots)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
