// Tests of the save folder turned against the player: links, folders and pipes at its names, a second game,
// a journal left by a crash.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "runtime/file_store.h"
#include "runtime/save_folder.h"
#include "runtime/save_journal.h"
#include "save_test_files.h"

namespace rt {
namespace {

using store_test::NamesWith;
using store_test::ReadAll;
using store_test::TempDir;
using store_test::WriteAll;
namespace fs = std::filesystem;

// Puts links, folders, pipes and damaged journals at the names the store uses, lets the store run
// over them, and checks what loads, what lies on disk and what was said on stderr. Mostly one
// store writes a good frame, the folder is changed once that store is gone, a second store plays
// on and a new one reads the result. The inner blocks matter: a living store locks others out, and
// its destruction finishes the writing. The captures of stderr enclose those blocks and so include
// what is said at the end.
constexpr double kMissing = -7;
constexpr std::string_view kVictim = "a file outside the save folder: it stays as it is\n";

// One frame of a game: the progress file and a snapshot file change together.
void SaveFrame(FileStore& store, int frame) {
  // Both files carry the frame number, so reading them back shows which frame each is of. The two
  // IniFile temporaries are gone at the end of their statements, before Tick.
  store.Open("coin.ini").Write("data", "jew", frame);
  store.Open("frog.ini").Write("inst_num", "ob_frog_num", frame);
  store.Tick();
}

// Every temporary name the store's next writes can take in this process.
std::vector<std::string> TemporaryNames() {
  std::vector<std::string> names;
  for (const char* base : {"coin.ini", "frog.ini", "coin.ini.bak", "frog.ini.bak", "frame.journal"}) {
    names.push_back(std::string(base) + ".tmp");
    // The process id is part of the name, so the list fits only the process that does the saving.
    // It covers the counters 0 to 29 for each base name.
    for (int n = 0; n < 30; ++n) names.push_back(std::string(base) + ".tmp-" + std::to_string(::getpid()) + '-' + std::to_string(n));
  }
  return names;
}

struct Planted {
  // Only a reference: the TempDir has to outlive this object.
  const TempDir& dir;
  std::string victim;   // a file outside the folder
  std::string nowhere;  // a name outside the folder that must never come to exist
  void Links(const std::vector<std::string>& names, const std::string& target) const {
    for (const auto& name : names) {
      // Needed because create_symlink fails on a name that exists. A missing name is no error, and
      // of a link only the link itself is removed.
      fs::remove(dir / name);
      fs::create_symlink(target, dir / name);
    }
  }
  void Folders(const std::vector<std::string>& names) const {
    for (const auto& name : names) {
      fs::remove(dir / name);
      // The inner folder makes it non-empty, so a plain remove cannot clear it out of the way.
      fs::create_directories(dir / name + "/inside");
    }
  }
};

struct FolderCase {
  const char* what;
  std::function<void(const Planted&)> before;  // planted before the game starts
  std::function<void(const Planted&)> after;   // planted once it runs, when its temporary names are known
};

TEST(SaveFolder, HostileFolderStatesNeverTouchOtherFilesNorBlockSaving) {
  const std::vector<std::string> kSaves = {"coin.ini", "frog.ini"};
  const std::vector<std::string> kBackups = {"coin.ini.bak", "frog.ini.bak"};
  const auto nothing = [](const Planted&) {};
  const FolderCase kCases[] = {
      {"links at every temporary name", nothing, [](const Planted& p) { p.Links(TemporaryNames(), p.victim); }},
      {"dangling links at every temporary name", nothing,
       [](const Planted& p) { p.Links(TemporaryNames(), p.nowhere); }},
      {"links at the backups", [&](const Planted& p) { p.Links(kBackups, p.victim); }, nothing},
      {"links at the saves", [&](const Planted& p) { p.Links(kSaves, p.victim); }, nothing},
      {"a link at the journal", [](const Planted& p) { p.Links({"frame.journal"}, p.victim); }, nothing},
      {"folders at every temporary name", nothing, [](const Planted& p) { p.Folders(TemporaryNames()); }},
      {"a folder at the old temporary name", [](const Planted& p) { p.Folders({"coin.ini.tmp"}); }, nothing},
      {"folders at the backups", [&](const Planted& p) { p.Folders(kBackups); }, nothing},
      {"folders at the saves", [&](const Planted& p) { p.Folders(kSaves); }, nothing},
      {"a folder at the journal", [](const Planted& p) { p.Folders({"frame.journal"}); }, nothing},
      {"folders at the saves while playing", nothing,
       [&](const Planted& p) {
         // Here the store is already open, so the saves vanish and turn into folders between its
         // start and its first write.
         for (const auto& name : kSaves) fs::remove(p.dir / name);
         p.Folders(kSaves);
       }},
      {"a pipe at a save",
       [](const Planted& p) {
         fs::remove(p.dir / "coin.ini");
         ::mkfifo((p.dir / "coin.ini").c_str(), 0600);
       },
       nothing},
      {"temporary files a killed game left",
       [](const Planted& p) {
         // The process ids in these names are not this run's, as after an earlier game. The value
         // 99 would show if the file were ever loaded, and the link to the victim checks that the
         // clean-up takes away the link and not its target.
         WriteAll(p.dir / "coin.ini.tmp-1-1", "[data]\njew=99\n");
         p.Links({"frog.ini.tmp-2-7"}, p.victim);
       },
       nothing},
  };
  for (const FolderCase& c : kCases) {
    SCOPED_TRACE(c.what);
    // The victim lies in a folder of its own, so a change to it can only have come through a
    // planted link.
    TempDir outside, dir;
    const Planted planted{dir, outside / "victim", outside / "nowhere"};
    WriteAll(planted.victim, kVictim);
    {
      // Leaves good saves and backups on disk, so that the planting replaces real files.
      FileStore store(dir.path());
      SaveFrame(store, 1);
      store.Sync();
    }
    c.before(planted);
    ::testing::internal::CaptureStderr();
    {
      FileStore store(dir.path());
      // Runs while the store is open and before its first new frame, so the planted names are
      // there when it needs them.
      c.after(planted);
      for (int frame = 2; frame <= 4; ++frame) SaveFrame(store, frame);
    }
    ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(ReadAll(planted.victim), kVictim);
    EXPECT_FALSE(fs::exists(planted.nowhere));
    for (const std::string name : {"coin.ini", "frog.ini", "coin.ini.bak", "frog.ini.bak"}) {
      // symlink_status does not follow links; a link to a regular file would otherwise pass as
      // one.
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir / name))) << name;
    }
    // Frame 4 is the last one saved. The raw files are read before another store opens the folder,
    // so they show what the second one left.
    EXPECT_EQ(ReadAll(dir / "coin.ini"), "[data]\njew=4\n");
    EXPECT_EQ(ReadAll(dir / "coin.ini.bak"), "[data]\njew=4\n");
    FileStore store(dir.path());
    EXPECT_EQ(store.Open("coin.ini").Read("data", "jew", kMissing), 4);
    EXPECT_EQ(store.Open("frog.ini").Read("inst_num", "ob_frog_num", kMissing), 4);
    for (const auto& name : NamesWith(dir.path(), ".tmp-")) {
      // Folders planted at temporary names may stay, but a file or a link there counts as left
      // behind.
      EXPECT_TRUE(fs::is_directory(fs::symlink_status(dir / name))) << name << " left behind";
    }
  }
}

TEST(SaveFolder, SecondGameOnTheFolderSaysSoAndWritesNothing) {
  TempDir dir;
  FileStore first(dir.path());
  SaveFrame(first, 1);
  first.Sync();
  const auto names = [&dir] {
    std::vector<std::string> all;
    for (const auto& entry : fs::directory_iterator(dir.path())) all.push_back(entry.path().filename().string());
    // The order of a directory_iterator is unspecified, so the lists can be compared only once
    // sorted.
    std::sort(all.begin(), all.end());
    return all;
  };
  const std::vector<std::string> before = names();

  ::testing::internal::CaptureStderr();
  {
    // The first store is still alive and holds the folder, which is what locks this one out.
    FileStore second(dir.path());
    EXPECT_TRUE(second.locked_out());
    EXPECT_EQ(second.Open("coin.ini").Read("data", "jew", kMissing), 1) << "it still reads the saves";
    for (int frame = 2; frame <= 40; ++frame) SaveFrame(second, frame);
    second.Sync();
  }
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("in use by another frogmine"), std::string::npos) << said;
  // One line in all, although 39 frames and a sync were asked for: the message must not come back
  // with each frame.
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_FALSE(first.locked_out());
  // The same names as before mean that no journal or temporary file was left either.
  EXPECT_EQ(names(), before);
  EXPECT_EQ(ReadAll(dir / "coin.ini"), "[data]\njew=1\n");

  SaveFrame(first, 41);
  first.Sync();
  EXPECT_EQ(ReadAll(dir / "coin.ini"), "[data]\njew=41\n");
}

// A journal on disk at the start: whole, it is rolled forward (its renames may have stopped half way); torn,
// damaged or foreign, it is dropped and the files load as they are.
TEST(SaveFolder, JournalLeftByACrashIsFinishedOnlyWhenWhole) {
  std::string whole;
  // The journal holds frame 2 while the files on disk will hold frame 1, so the loaded number
  // tells whether it was rolled forward.
  EncodeJournal({{"coin.ini", "[data]\njew=2\n"}, {"frog.ini", "[inst_num]\nob_frog_num=2\n"}}, whole);
  std::string escaping, backup, foreign;
  // These three go through the real encoder, so they are well formed and can be refused for their
  // names alone. In the last two one good entry comes first, and it must not be applied either:
  // the journal counts as a whole or not at all.
  EncodeJournal({{"../coin.ini", "[data]\njew=2\n"}}, escaping);
  EncodeJournal({{"coin.ini", "[data]\njew=2\n"}, {"coin.ini.bak", "[data]\njew=2\n"}}, backup);
  EncodeJournal({{"coin.ini", "[data]\njew=2\n"}, {"notes.txt", "[data]\njew=2\n"}}, foreign);
  std::string flipped = whole;
  // Four characters past the start of "jew=2" is the digit. Changing it keeps the length and the
  // layout, so only the checksum can tell.
  flipped[flipped.find("jew=2") + 4] = '3';
  const struct {
    const char* what;
    std::string journal;
    double jew, frogs;  // what loads
  } kCases[] = {
      {"whole", whole, 2, 2},
      {"torn", whole.substr(0, whole.size() - 5), 1, 1},
      {"cut before its end", whole.substr(0, whole.find("end ")), 1, 1},
      {"a byte changed", flipped, 1, 1},
      {"a name outside the folder", escaping, 1, 1},
      {"a backup's name, checksum and all", backup, 1, 1},
      {"a name the store never writes, checksum and all", foreign, 1, 1},
      {"empty", "", 1, 1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    {
      FileStore store(dir.path());
      SaveFrame(store, 1);
    }
    // Written after the first store has gone, so the next one finds it at its start, as after a
    // crash.
    WriteAll(dir / "frame.journal", c.journal);
    {
      FileStore store(dir.path());
      EXPECT_EQ(store.Open("coin.ini").Read("data", "jew", kMissing), c.jew);
      EXPECT_EQ(store.Open("frog.ini").Read("inst_num", "ob_frog_num", kMissing), c.frogs);
    }
    EXPECT_FALSE(fs::exists(dir / "frame.journal"));
    EXPECT_FALSE(fs::exists(dir.path() + "/../coin.ini"));
    // The journal is gone by now, so this value can only come from the files themselves.
    FileStore store(dir.path());
    EXPECT_EQ(store.Open("coin.ini").Read("data", "jew", kMissing), c.jew) << "the roll forward reached the disk";
  }
}

// Something that is no file at the journal's or a backup's name is kept aside and said, never deleted: the player
// may have put it there. Saving goes on around it.
TEST(SaveFolder, PipesAndSocketsAtTheJournalAndBackupNamesAreKeptAside) {
  const auto pipe = [](const std::string& path) { return ::mkfifo(path.c_str(), 0600) == 0; };
  const auto socket = [](const std::string& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) return false;
    path.copy(address.sun_path, path.size());
    // bind creates the socket's name in the folder, and that name stays after the close below,
    // which leaves a socket nobody listens on.
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
  };
  const struct {
    const char* what;
    std::string name;
    std::function<bool(const std::string&)> make;
    // Whether the store must say that the name cannot be read: for the journal it does, for a
    // backup it does not. In both cases the thing is kept aside.
    bool said;
  } kCases[] = {
      {"a pipe at the journal", "frame.journal", pipe, true},
      {"a socket at the journal", "frame.journal", socket, true},
      {"a pipe at a backup", "coin.ini.bak", pipe, false},
      {"a socket at a backup", "frog.ini.bak", socket, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    {
      FileStore store(dir.path());
      SaveFrame(store, 1);
    }
    // Neither mkfifo nor bind replaces an existing name, so the store's own file has to go first.
    // If there is none, this does nothing.
    fs::remove(dir / c.name);
    ASSERT_TRUE(c.make(dir / c.name));
    ::testing::internal::CaptureStderr();
    {
      FileStore store(dir.path());
      for (int frame = 2; frame <= 4; ++frame) SaveFrame(store, frame);
    }
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(said.find(c.name + " cannot be read") != std::string::npos, c.said) << said;
    // The type is checked as well as the name, to show that the planted thing itself was moved and
    // not replaced by a file.
    const auto kept = fs::symlink_status(dir / (c.name + ".bad-1")).type();
    EXPECT_TRUE(kept == fs::file_type::fifo || kept == fs::file_type::socket) << c.name << ".bad-1";
    EXPECT_EQ(ReadAll(dir / "coin.ini"), "[data]\njew=4\n");
    FileStore store(dir.path());
    EXPECT_EQ(store.Open("frog.ini").Read("inst_num", "ob_frog_num", kMissing), 4);
  }
}

// A folder that refuses new files says, in its one line, that progress is not being saved.
TEST(SaveFolder, AFolderThatRefusesFilesSaysProgressIsNotBeingSaved) {
  struct Refusing : FolderOps {
    int error;
    explicit Refusing(int e) : error(e) {}
    // A non-zero result stands for the error of the operation about to run. Only creating files
    // fails here; the other operations go on as usual.
    int Before(Op op, std::string_view, std::string_view) override { return op == Op::kCreate ? error : 0; }
  };
  for (const int error : {EACCES, EEXIST, EROFS}) {
    SCOPED_TRACE(error);
    TempDir dir;
    Refusing refusing(error);
    ::testing::internal::CaptureStderr();
    {
      FileStore store(dir.path(), &refusing);
      // The frames, the sync and the end of the store all meet the refusal, and the message is
      // looked for in what they said together.
      for (int frame = 1; frame <= 3; ++frame) SaveFrame(store, frame);
      store.Sync();
    }
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("cannot write " + dir.path() + "/frame.journal: " + ErrorText(error) +
                        " (progress is not being saved"),
              std::string::npos)
        << said;
  }
}

}  // namespace
}  // namespace rt
