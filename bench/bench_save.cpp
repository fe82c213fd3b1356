// Main-thread cost per frame of the game's saves: the file store against rewriting every file in place.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "brief.h"
#include "runtime/file_store.h"
#include "save_baseline.h"

namespace {

// The timed frames of each writer: 10000, or 100 in a brief run. Both counts are at least one,
// which the percentile lookups in TimeFrames need.
const int kFrames = frog::bench::Brief(10000);
constexpr int kSnapshotInstances = 3;

// What the savers write every frame: the progress file's 36 keys and twelve snapshot files.
struct SavedFile {
  std::string name;
  // Runs in step with `values`: the key at index i owns the value at index i. Keys of one section
  // must stay adjacent, because WriteInPlace starts a new section header whenever the section name
  // changes.
  std::vector<std::pair<std::string, std::string>> keys;  // section, key
  std::vector<double> values;
};

// Builds the same 13 files on each call: one with 36 keys, and twelve with 7 keys each, a count
// and then x and y for three instances.
std::vector<SavedFile> MakeScene() {
  static const char* const kProgressKeys[] = {
      "heroachive", "bosscount", "sizeskillbutton", "manying", "mineralupachive", "killachive",
      "partyachive", "frogaddachive", "sugarpotatoachive", "achivealarm", "uparrownumber", "frogsinglevel",
      "frogsing", "levelupboss", "cooltime", "cooltime2", "sound", "uplevel",
      "danc", "broom", "leaf", "soundsys", "jew", "honor",
      "frogmoney", "minemoney", "uparrow", "upstone", "firedamage", "upmine",
      "upcoin", "axeindex", "mineindex", "hpmine", "minehpbarvar", "tutorial"};
  static_assert(std::size(kProgressKeys) == 36);
  static const char* const kSnapshotKinds[] = {
      "flyz",  "mushroom", "frog",  "frog2",          "frog3",           "frog4",
      "frog5", "frog6",    "frog7", "boss_killhonor", "bosskillmineral", "jewjew"};
  static_assert(std::size(kSnapshotKinds) == 12);

  std::vector<SavedFile> scene;
  // This reference points into the vector, and a later emplace_back may move the elements. The
  // progress file is therefore filled completely before the first snapshot is appended.
  SavedFile& progress = scene.emplace_back(SavedFile{"coin.ini", {}, {}});
  for (const char* key : kProgressKeys) {
    progress.keys.emplace_back("data", key);
    // The size is read before the push, so the values run from 123456789 to 123456824, each with
    // nine digits and no two alike.
    progress.values.push_back(123456789.0 + static_cast<double>(progress.values.size()));
  }
  for (const char* kind : kSnapshotKinds) {
    SavedFile& snapshot = scene.emplace_back(SavedFile{std::string(kind) + ".ini", {}, {}});
    snapshot.keys.emplace_back("inst_num", "ob_" + std::string(kind) + "_num");
    snapshot.values.push_back(kSnapshotInstances);
    for (int i = 0; i < kSnapshotInstances; ++i) {
      snapshot.keys.emplace_back("position", "x" + std::to_string(i));
      // The three x values are 100.5, 140.5 and 180.5; the y stays at 420.25.
      snapshot.values.push_back(100.5 + 40 * i);
      snapshot.keys.emplace_back("position", "y" + std::to_string(i));
      snapshot.values.push_back(420.25);
    }
  }
  return scene;
}

// One value changes every frame, in a different file each frame.
void ChangeOneValue(std::vector<SavedFile>& scene, int frame) {
  // Frame 14 picks file 14 % 13 = 1 and, of its 7 values, number 14 % 7 = 0, the count. As 13
  // shares no factor with 36 or 7, every value of every file gets its turn in a long enough run.
  // The count may become 4.5, which is harmless here because it is only written as text.
  SavedFile& file = scene[static_cast<std::size_t>(frame) % scene.size()];
  file.values[static_cast<std::size_t>(frame) % file.values.size()] += 1.5;
}

void SaveWithStore(rt::FileStore& store, const std::vector<SavedFile>& scene) {
  for (const SavedFile& saved : scene) {
    // The progress saver writes its file whole, as the game does; snapshots keep their stale keys.
    rt::IniFile file = saved.name == "coin.ini" ? store.OpenFresh(saved.name) : store.Open(saved.name);
    for (std::size_t i = 0; i < saved.keys.size(); ++i) {
      file.Write(saved.keys[i].first, saved.keys[i].second, saved.values[i]);
    }
    file.Close();
  }
  // Ticked once per frame, after the last file is closed, and inside the timed call, so its cost
  // counts towards the store's frame.
  store.Tick();
}

// The caller owns `text`, so its buffer keeps its capacity from file to file and frame to frame.
void SaveInPlace(const std::string& dir, const std::vector<SavedFile>& scene, std::string& text) {
  for (const SavedFile& saved : scene) benchsave::WriteInPlace(dir, saved.name, saved.keys, saved.values, text);
}

struct FrameTimes {
  double median_us = 0, p99_us = 0, worst_us = 0;
};

// Each call starts from a fresh scene and applies the same changes, so both writers are given
// identical data. The change is made before the clock starts; only the writer itself is timed.
template <class SaveFrame>
FrameTimes TimeFrames(SaveFrame save_frame) {
  std::vector<SavedFile> scene = MakeScene();
  std::vector<double> micros;
  micros.reserve(kFrames);
  for (int frame = 0; frame < kFrames; ++frame) {
    ChangeOneValue(scene, frame);
    const auto start = std::chrono::steady_clock::now();
    save_frame(scene);
    micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(micros.begin(), micros.end());
  // With 10000 samples the p99 is the sorted entry 9900. With 100 samples it is entry 99, the last
  // one, so a brief run reports the same figure for p99 and worst.
  return {micros[micros.size() / 2], micros[micros.size() * 99 / 100], micros.back()};
}

std::string MakeTempDir() {
  // mkdtemp replaces the X's inside this string's own buffer, so the string must be writable and
  // holds the real path afterwards. A failure gives back an empty string.
  std::string pattern = (std::filesystem::temp_directory_path() / "frogmine-bench-XXXXXX").string();
  return ::mkdtemp(pattern.data()) ? pattern : std::string();
}

void BM_SaveFrames(benchmark::State& state) {
  for (auto _ : state) {
    const std::string store_dir = MakeTempDir(), naive_dir = MakeTempDir();
    if (store_dir.empty() || naive_dir.empty()) {
      state.SkipWithError("cannot make a temporary folder");
      return;
    }
    double shutdown_ms = 0;
    FrameTimes store;
    {
      // The inner scope ends the store's life before the in-place writer is timed and before its
      // folder is removed.
      rt::FileStore files(store_dir);
      store = TimeFrames([&](const std::vector<SavedFile>& scene) { SaveWithStore(files, scene); });
      const auto start = std::chrono::steady_clock::now();
      // The final sync is timed apart from the frames and reported as store_final_sync_ms, so it
      // does not show in the per-frame figures.
      files.Sync();
      shutdown_ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    std::string text;
    const FrameTimes naive =
        TimeFrames([&](const std::vector<SavedFile>& scene) { SaveInPlace(naive_dir, scene, text); });
    std::filesystem::remove_all(store_dir);
    std::filesystem::remove_all(naive_dir);

    state.counters["store_median_us"] = store.median_us;
    state.counters["store_p99_us"] = store.p99_us;
    state.counters["store_worst_us"] = store.worst_us;
    state.counters["store_final_sync_ms"] = shutdown_ms;
    state.counters["naive_median_us"] = naive.median_us;
    state.counters["naive_p99_us"] = naive.p99_us;
    state.counters["naive_worst_us"] = naive.worst_us;
    // In-place time over store time, so above 1 the store is faster: 200 us against 4 us gives 50.
    state.counters["median_ratio"] = naive.median_us / store.median_us;
    state.counters["worst_ratio"] = naive.worst_us / store.worst_us;
    std::printf("%d frames, 13 files: store median %.2f us, p99 %.2f us, worst %.1f us | "
                "in place median %.1f us, p99 %.1f us, worst %.1f us | median %.0fx cheaper\n",
                kFrames, store.median_us, store.p99_us, store.worst_us, naive.median_us, naive.p99_us,
                naive.worst_us, naive.median_us / store.median_us);
  }
}
// One iteration already holds both full runs, so the library's own time covers setup and cleanup
// as well. The counters carry the results.
BENCHMARK(BM_SaveFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
