// Power cuts replayed: the file operations of one run are recorded once, the folder is rebuilt as a file system
// could leave it after a power cut at each of them, and the real loader must find the files of one frame, none
// torn, and nothing older than the last finished sync.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "runtime/file_store.h"
#include "runtime/save_folder.h"
#include "save_test_files.h"

namespace rt {
namespace {

using store_test::TempDir;
using store_test::WriteAll;

constexpr double kMissing = -7;
constexpr double kWorth = 1e6;  // money + 100 × frogs, in every frame
const std::vector<std::string_view> kProgressKeys = {"frame", "money"};

// One frame of a game: the money paid for frogs and the frogs bought change together, in three files.
void SaveFrame(FileStore& store, int frame) {
  const int frogs = frame % 40;
  store.ExpectWhole("coin.ini", "data", kProgressKeys);
  IniFile progress = store.OpenFresh("coin.ini");
  progress.Write("data", "frame", frame);
  progress.Write("data", "money", kWorth - 100 * frogs);
  progress.Close();
  IniFile snapshot = store.OpenFresh("frog.ini");
  snapshot.Write("inst_num", "ob_frog_num", frogs);
  for (int i = 0; i < frogs; ++i) snapshot.Write("position", "x" + std::to_string(i), frame + i);
  snapshot.Close();
  store.Open("frame.ini").Write("data", "frame", frame);
}

struct Operation {
  FolderOps::Op op;
  std::string name, more;
};

class Recorder : public FolderOps {
 public:
  int Before(Op op, std::string_view name, std::string_view more) override {
    std::lock_guard lock(mutex_);
    log_.push_back({op, std::string(name), std::string(more)});
    return 0;
  }
  std::size_t size() {
    std::lock_guard lock(mutex_);
    return log_.size();
  }
  std::vector<Operation> log() {
    std::lock_guard lock(mutex_);
    return log_;
  }

 private:
  std::mutex mutex_;
  std::vector<Operation> log_;
};

// What a file system keeps of the operations before a power cut.
enum class Model {
  kInOrder,    // everything, as after a kill: the page cache survives
  kXfsLike,    // every name change (create, rename, link, remove); data not synced reads as zeros, size kept
  kWriteback,  // every name change; of data not synced only the first half reached the disk (ext4 data=writeback)
  kOrdered,    // all up to the last sync of a file or of the folder, data whole; nothing after it (data=ordered)
};

struct File {
  std::string data;
  bool synced = false;  // the data as it stands has been synced
};

// The folder after the first `count` operations, as the model keeps it.
std::map<std::string, std::string> Rebuild(const std::vector<Operation>& log, std::size_t count, Model model) {
  using Op = FolderOps::Op;
  if (model == Model::kOrdered) {
    while (count > 0 && log[count - 1].op != Op::kSync && log[count - 1].op != Op::kSyncFolder) --count;
  }
  std::vector<File> files;
  std::map<std::string, std::size_t> names;
  for (std::size_t i = 0; i < count; ++i) {
    const Operation& o = log[i];
    switch (o.op) {
      case Op::kCreate:
        names[o.name] = files.size();
        files.emplace_back();
        break;
      case Op::kWrite:
        files[names.at(o.name)] = {o.more, false};
        break;
      case Op::kSync:
        if (names.contains(o.name)) files[names[o.name]].synced = true;
        break;
      case Op::kRename:
        if (names.contains(o.name)) names[o.more] = names[o.name];
        names.erase(o.name);
        break;
      case Op::kLink:
        if (names.contains(o.name)) names[o.more] = names[o.name];
        break;
      case Op::kRemove:
        names.erase(o.name);
        break;
      case Op::kSyncFolder:
        break;
    }
  }
  std::map<std::string, std::string> folder;
  for (const auto& [name, index] : names) {
    const File& file = files[index];
    std::string data = file.data;
    if (!file.synced && model == Model::kXfsLike) data.assign(data.size(), '\0');
    if (!file.synced && model == Model::kWriteback) data.resize(data.size() / 2);
    folder[name] = data;
  }
  return folder;
}

// The frame the three files load from, or -1 when none was ever saved; a failure when they do not agree or one
// is torn.
int LoadedFrame(const std::string& dir) {
  FileStore store(dir);
  store.ExpectWhole("coin.ini", "data", kProgressKeys);
  IniFile progress = store.Open("coin.ini");
  const double frame = progress.Read("data", "frame", kMissing);
  const double money = progress.Read("data", "money", kMissing);
  IniFile snapshot = store.Open("frog.ini");
  const double frogs = snapshot.Read("inst_num", "ob_frog_num", kMissing);
  const double other = store.Open("frame.ini").Read("data", "frame", kMissing);
  if (frame == kMissing && frogs == kMissing && other == kMissing) return -1;
  EXPECT_EQ(frame, other) << "the progress and another file are of two frames";
  EXPECT_EQ(static_cast<int>(frame) % 40, frogs) << "the snapshot is of another frame";
  EXPECT_EQ(money + 100 * frogs, kWorth) << "the money and the frogs do not add up";
  for (int i = 0; i < frogs; ++i) {
    EXPECT_EQ(snapshot.Read("position", "x" + std::to_string(i), kMissing), frame + i) << "a torn snapshot, x" << i;
  }
  return static_cast<int>(frame);
}

TEST(PowerCut, EveryCrashPointUnderEveryModelLoadsOneWholeFrame) {
  // One run, recorded once: frames saved one by one, with a sync asked now and then, as on focus loss.
  Recorder recorder;
  std::vector<std::pair<std::size_t, int>> synced;  // after this many operations, this frame is durable
  {
    TempDir dir;
    FileStore store(dir.path(), &recorder);
    for (int frame = 1; frame <= 75; ++frame) {
      SaveFrame(store, frame);
      store.Tick();
      std::this_thread::sleep_for(std::chrono::microseconds(300));  // frames apart, as the writer meets them
      if (frame % 25 == 0) {
        store.Sync();
        synced.emplace_back(recorder.size(), frame);
      }
    }
  }
  const std::vector<Operation> log = recorder.log();
  int syncs = 0;
  for (const Operation& o : log) syncs += o.op == FolderOps::Op::kSync || o.op == FolderOps::Op::kSyncFolder;
  // Syncs come with the passes (two on the clock, three asked for, one at the end), never with the frames:
  // each pass syncs at most the journal, the three files, their backups and the folder three times.
  EXPECT_LE(syncs, 6 * 10) << "syncs in " << log.size() << " operations";
  int journals = 0;
  for (const Operation& o : log) journals += o.op == FolderOps::Op::kRename && o.more == "frame.journal";
  EXPECT_GT(journals, 3) << "the run wrote too few frame journals to test them";

  const struct {
    Model model;
    const char* name;
  } kModels[] = {{Model::kInOrder, "in order"},
                 {Model::kXfsLike, "names kept, unsynced data zeros"},
                 {Model::kWriteback, "names kept, unsynced data half"},
                 {Model::kOrdered, "up to the last sync"}};
  for (const auto& m : kModels) {
    for (std::size_t cut = 0; cut <= log.size() && !::testing::Test::HasFailure(); ++cut) {
      SCOPED_TRACE(std::string(m.name) + ", power cut before operation " + std::to_string(cut) + " of " +
                   std::to_string(log.size()));
      // In memory where the system has a memory disk: each load writes and syncs what it rolls forward.
      TempDir dir(std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "");
      for (const auto& [name, data] : Rebuild(log, cut, m.model)) WriteAll(dir / name, data);
      ::testing::internal::CaptureStderr();
      const int frame = LoadedFrame(dir.path());
      ::testing::internal::GetCapturedStderr();
      for (const auto& [after, durable] : synced) {
        if (cut >= after) {
          EXPECT_GE(frame, durable) << "a finished sync was lost";
        }
      }
    }
  }
}

}  // namespace
}  // namespace rt
