// The three savers and three loaders of the snapshot files, and the file format they share.
#include "state/snapshot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "state/frog_rows.h"
#include "state/game_state.h"
#include "state/hero_levels.h"
#include "state/state_kinds.h"

namespace frog {

namespace {

// Keeps the field's creatures on disk, one file a kind, as a count and a pair of coordinates for
// each instance. The savers rewrite their kinds from the living instances on every step; the
// loaders run once on creation, replace the living instances with the stored ones and add up what
// did not fit. Both directions take their file names and keys from the same tables, built on first
// use. The count rules: coordinates stored beyond it are leftovers that no reader looks at.
constexpr const char* kCountSection = "inst_num";
constexpr const char* kPositionSection = "position";

// The names of a row's file and keys, made once: the savers run every frame.
struct RowNames {
  std::string file, count_key;
};
// The list is indexed directly by kind, but only kinds with a row in kSnapshotRows have their
// names filled in, so callers must pass one of those.
const RowNames& NamesOf(rt::KindId kind) {
  static const std::vector<RowNames> names = [] {
    std::vector<RowNames> out(kind::kCount);
    for (const SnapshotRow& row : kSnapshotRows) {
      out[static_cast<size_t>(row.kind)] = {SnapshotFile(row.kind), SnapshotCountKey(row.kind)};
    }
    return out;
  }();
  return names[static_cast<size_t>(kind)];
}

// "x0" … "x999" and "y0" … "y999".
const std::string& PositionKey(char axis, int i) {
  // The index must stay below kMaxSnapshotCount, as nothing checks it here. The loops that call
  // this are limited by SnapshotBound or SnapshotCount, neither of which exceeds 1000.
  static const std::array<std::vector<std::string>, 2> keys = [] {
    std::array<std::vector<std::string>, 2> out;
    for (int a = 0; a < 2; ++a) {
      for (int n = 0; n < kMaxSnapshotCount; ++n) out[static_cast<size_t>(a)].push_back((a ? "y" : "x") + std::to_string(n));
    }
    return out;
  }();
  return keys[axis == 'y'][static_cast<size_t>(i)];
}

// A coordinate as the loader places it: 0 when missing or no finite number, within the bound otherwise.
double ReadPlace(const rt::IniFile& file, char axis, int i) {
  return std::clamp(file.Read(kPositionSection, PositionKey(axis, i), 0), -kMostSnapshotCoordinate, kMostSnapshotCoordinate);
}

template <class Each>
void EachRowOf(SnapshotPair pair, Each&& each) {
  for (const SnapshotRow& row : kSnapshotRows) {
    if (row.pair == pair) each(row.kind);
  }
}

// The enemy saver writes only the current level's kinds; the files of other levels keep what they held.
class EnemySaver : public rt::Instance {
 public:
  void OnStep() override {
    if (!world().has_files()) return;
    std::array<rt::KindId, 3> kinds{};
    // An uplevel outside the table still saves: 12 reads as the top row, so ob_mouse23, ob_mouse24
    // and ob_warrior2 are written.
    const int n = combat::LevelKinds(combat::LevelRow(gs.uplevel), kinds);
    for (int i = 0; i < n; ++i) SaveSnapshot(world(), world().files(), kinds[static_cast<size_t>(i)]);
  }
};

template <SnapshotPair kPair>
class PairSaver : public rt::Instance {
 public:
  void OnStep() override {
    if (!world().has_files()) return;
    EachRowOf(kPair, [this](rt::KindId k) { SaveSnapshot(world(), world().files(), k); });
  }
};

// What a loader dropped is said once, in one line for all its kinds.
template <SnapshotPair kPair>
class PairLoader : public rt::Instance {
 public:
  void OnCreate() override {
    if (!world().has_files()) return;
    int dropped = 0;
    EachRowOf(kPair, [&](rt::KindId k) { dropped += LoadSnapshot(world(), world().files(), k); });
    if (dropped > 0) {
      std::fprintf(stderr, "frogmine: the saved field holds more than play can make: %d left out on loading\n", dropped);
    }
  }
};

}  // namespace

int SnapshotBound(rt::KindId kind) {
  // The top frog has to be tested before its family, or it would be held to 8 like the frogs below
  // it.
  if (kind == frogs::kFrogs.back().frog) return kMaxSnapshotCount;
  if (kind::IsA(kind, kind::ob_anyfrog)) return 8;
  if (kind::IsA(kind, kind::ob_anymonster)) return 256;
  if (kind::IsA(kind, kind::ob_anyboss)) return 24;
  if (kind == kind::ob_boss_killhonor || kind == kind::ob_jewjew) return 256;
  if (kind == kind::ob_bosskillmineral) return 512;
  return kMaxSnapshotCount;
}

int SnapshotCount(double stored) {
  // Clamping lets nan through, and converting nan to int is undefined, so it is caught first.
  // Otherwise −5 gives 0, 2.5 gives 3 and 1e300 gives 1000.
  if (std::isnan(stored)) return 0;
  return static_cast<int>(std::clamp(std::round(stored), 0.0, static_cast<double>(kMaxSnapshotCount)));
}

void SaveSnapshot(rt::World& world, rt::FileStore& files, rt::KindId kind) {
  const RowNames& names = NamesOf(kind);
  const std::vector<rt::Instance*> living = world.List(kind);
  const int n = std::min(static_cast<int>(living.size()), SnapshotBound(kind));
  // The file is opened with its old content, so going from 5 instances to 3 leaves x3 and x4
  // behind; the new count hides them.
  rt::IniFile file = files.Open(names.file);
  file.Write(kCountSection, names.count_key, n);
  for (int i = 0; i < n; ++i) {
    file.Write(kPositionSection, PositionKey('x', i), living[static_cast<size_t>(i)]->x);
    file.Write(kPositionSection, PositionKey('y', i), living[static_cast<size_t>(i)]->y);
  }
  file.Close();
}

int LoadSnapshot(rt::World& world, rt::FileStore& files, rt::KindId kind) {
  // Removal comes first so that loading twice does not double the kind, and so that its old
  // instances take no room in the total counted next.
  world.RemoveAll(kind);
  int carried = 0;
  for (const SnapshotRow& row : kSnapshotRows) carried += world.CountLiving(row.kind);
  const RowNames& names = NamesOf(kind);
  rt::IniFile file = files.Open(names.file);
  const int stored = SnapshotCount(file.Read(kCountSection, names.count_key, 0));
  // With 1990 others carried and 50 monsters stored, the bound of 256 allows all 50 but only 10
  // places are left: 10 are created and 40 returned. The inner max keeps the upper limit from
  // falling below 0, which clamp does not allow.
  const int n = std::clamp(std::min(stored, SnapshotBound(kind)), 0, std::max(0, kMostCarried - carried));
  for (int i = 0; i < n; ++i) {
    world.Create(kind, ReadPlace(file, 'x', i), ReadPlace(file, 'y', i))->persistent = true;
  }
  file.Close();
  return stored - n;
}

void ForgetSaved(rt::World& world, rt::KindId kind, double x, double y) {
  if (!world.has_files()) return;
  const RowNames& names = NamesOf(kind);
  rt::IniFile file = world.files().Open(names.file);
  const int n = SnapshotCount(file.Read(kCountSection, names.count_key, 0));
  int gone = -1;
  // Stored places pass through the same clamp as on loading, so an instance stored at x 20000 and
  // placed at 10000 is still found.
  for (int i = 0; i < n && gone < 0; ++i) {
    if (ReadPlace(file, 'x', i) == x && ReadPlace(file, 'y', i) == y) gone = i;
  }
  if (gone < 0) return;
  // Moving upward reads each place before it is overwritten. With n = 4 and gone = 1, place 2 goes
  // to 1 and 3 to 2, then the count becomes 3.
  for (int i = gone; i + 1 < n; ++i) {
    file.Write(kPositionSection, PositionKey('x', i), file.Read(kPositionSection, PositionKey('x', i + 1), 0));
    file.Write(kPositionSection, PositionKey('y', i), file.Read(kPositionSection, PositionKey('y', i + 1), 0));
  }
  file.Write(kCountSection, names.count_key, n - 1);
  file.Close();
}

void ClearFrogSnapshots(rt::FileStore& files) {
  for (const SnapshotRow& row : kSnapshotRows) {
    // The test is by family, not by pair: the boss tokens share SnapshotPair::kFrog but keep their
    // files.
    if (!kind::IsA(row.kind, kind::ob_anyfrog)) continue;
    rt::IniFile file = files.Open(NamesOf(row.kind).file);
    file.Write(kCountSection, NamesOf(row.kind).count_key, 0);
    file.Close();
  }
}

std::unique_ptr<rt::Instance> MakeEnemySave(int) { return std::make_unique<EnemySaver>(); }
std::unique_ptr<rt::Instance> MakeFrogStoreSys(int) { return std::make_unique<PairSaver<SnapshotPair::kFrog>>(); }
std::unique_ptr<rt::Instance> MakeJewStore(int) { return std::make_unique<PairSaver<SnapshotPair::kJewel>>(); }
std::unique_ptr<rt::Instance> MakeEnemyLoad(int) { return std::make_unique<PairLoader<SnapshotPair::kEnemy>>(); }
std::unique_ptr<rt::Instance> MakeFrogLoadSys(int) { return std::make_unique<PairLoader<SnapshotPair::kFrog>>(); }
std::unique_ptr<rt::Instance> MakeJewLoad(int) { return std::make_unique<PairLoader<SnapshotPair::kJewel>>(); }

}  // namespace frog
