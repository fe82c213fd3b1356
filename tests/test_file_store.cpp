// Tests of the INI file store: exact numbers, kept keys, skipped rewrites, hostile files, backups, kills, limits.
#include "runtime/file_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <fcntl.h>
#include <functional>
#include <limits>
#include <map>
#include <cmath>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "runtime/ini_text.h"
#include "save_test_files.h"

namespace rt {
namespace {

using store_test::KeptAside;
using store_test::ReadAll;
using store_test::SmallDisk;
using store_test::TempDir;
using store_test::WriteAll;
namespace fs = std::filesystem;

constexpr double kMissing = -7;  // the fallback every test passes: a value no test file holds

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  return text.replace(text.find(from), from.size(), to);
}

TEST(FileStore, AwkwardNumbersReadBackExactlyAfterRestart) {
  const double kValues[] = {0.1,
                            1e15 + 1,
                            9007199254740992.0,  // 2^53
                            -0.0,
                            0.30000000000000004,
                            1.0 / 3,
                            123456789012345678.0,
                            999999999999999.9,
                            -2.5e-308,
                            std::numeric_limits<double>::denorm_min(),
                            std::numeric_limits<double>::max(),
                            std::numeric_limits<double>::lowest()};
  TempDir dir;
  {
    FileStore store(dir.path());
    IniFile file = store.Open("coin.ini");
    for (std::size_t i = 0; i < std::size(kValues); ++i) file.Write("data", "v" + std::to_string(i), kValues[i]);
  }
  FileStore store(dir.path());
  IniFile file = store.Open("coin.ini");
  for (std::size_t i = 0; i < std::size(kValues); ++i) {
    const double read = file.Read("data", "v" + std::to_string(i), kMissing);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(read), std::bit_cast<std::uint64_t>(kValues[i]))
        << kValues[i] << " came back as " << read;
  }
}

// A snapshot save writes x0..x(n-1) only: higher keys from a larger save stay, and order is the file's own.
TEST(FileStore, SaveKeepsUntouchedKeysAndTheFilesOrder) {
  TempDir dir;
  WriteAll(dir / "flyz.ini", "; by hand\n[position]\ny0 = 1\nx0 = 2\nx1 = 3\ny1 = 4\n[inst_num]\nob_flyz_num = 2\n");
  const auto save = [](FileStore& store, int count, double base) {
    IniFile file = store.Open("flyz.ini");
    file.Write("inst_num", "ob_flyz_num", count);
    for (int i = 0; i < count; ++i) {
      file.Write("position", "x" + std::to_string(i), base + 10 * i);
      file.Write("position", "y" + std::to_string(i), base + 10 * i + 1);
    }
  };
  {
    FileStore store(dir.path());
    save(store, 3, 10);
    save(store, 1, 100);
  }
  EXPECT_EQ(ReadAll(dir / "flyz.ini"),
            "[position]\ny0=101\nx0=100\nx1=20\ny1=21\nx2=30\ny2=31\n\n[inst_num]\nob_flyz_num=1\n");
}

TEST(FileStore, UnchangedBytesAreNotWrittenAgain) {
  TempDir dir;
  FileStore store(dir.path());
  const auto save = [&store](double jew) {
    IniFile file = store.Open("coin.ini");
    file.Write("data", "jew", jew);
    file.Write("data", "leaf", 7);
  };
  save(5);
  store.Sync();
  // Only a write by the store can remove the marker.
  const std::string marker = "[data]\nmarker=1\n";
  WriteAll(dir / "coin.ini", marker);
  save(5);
  {
    IniFile file = store.Open("coin.ini");
    file.Write("data", "jew", 6);
    file.Write("data", "jew", 5);
  }
  for (int frame = 0; frame < 60; ++frame) store.Tick();
  store.Sync();
  EXPECT_EQ(ReadAll(dir / "coin.ini"), marker);
  EXPECT_EQ(store.Open("coin.ini").Read("data", "jew", kMissing), 5) << "Open must not read the disk again";

  save(6);
  store.Sync();
  EXPECT_EQ(ReadAll(dir / "coin.ini"), "[data]\njew=6\nleaf=7\n");
}

struct Expect {
  const char* section;
  const char* key;
  double value;  // kMissing when Read must return its fallback
};

// What the store does with a file it cannot take whole: nothing, moves it aside, or keeps a copy aside.
enum class Aside { kNone, kMoved, kCopied };

struct HostileCase {
  const char* what;
  std::string contents;
  Aside aside;
  std::vector<Expect> reads;
  std::uintmax_t grow_to = 0;  // extends the file with a hole of zero bytes up to this size
};

std::string RandomBytes(std::size_t n) {
  std::mt19937 random(7);
  std::string bytes(n, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  return bytes;
}

// The text followed by comment lines up to exactly `size` bytes.
std::string PaddedTo(std::string text, std::size_t size) {
  while (text.size() < size) {
    const std::size_t line = std::min<std::size_t>(size - text.size(), 100);
    text += line == 1 ? std::string("\n") : "; " + std::string(line - (line > 2 ? 3 : 2), 'x') + (line > 2 ? "\n" : "");
  }
  return text;
}

// Many distinct keys: a parser that searches them one by one would take hours over this.
std::string ManyKeys() {
  std::string text = "[data]\n";
  for (int i = 0; text.size() < kMaxIniBytes - 100; ++i) text += "k" + std::to_string(i) + "=" + std::to_string(i) + "\n";
  return text + "jew=5\n";
}

TEST(FileStore, HostileFilesNeverCrashAndReadAsFallbacks) {
  const HostileCase kCases[] = {
      {"missing section", "[other]\njew=5\n", Aside::kNone, {{"data", "jew", kMissing}, {"other", "jew", 5}}},
      {"BOM, CRLF, spaces, comments",
       "\xEF\xBB\xBF; saved\r\n[ data ]\r\n  jew =  5 \r\n# note\r\nleaf\t=\t2.5\r\n",
       Aside::kNone,
       {{"data", "jew", 5}, {"data", "leaf", 2.5}}},
      {"Korean text in a comment", "; 개구리 광산\n[data]\njew=5\n", Aside::kNone, {{"data", "jew", 5}}},
      {"values not wholly numbers",
       "[data]\na=12abc\nb=nan\nc=inf\nd=-inf\ne=1e309\nf=\ng=0x10\nh=+5\ni=1 2\nj=-12.5e3\n",
       Aside::kNone,
       {{"data", "a", kMissing},
        {"data", "b", kMissing},
        {"data", "c", kMissing},
        {"data", "d", kMissing},
        {"data", "e", kMissing},
        {"data", "f", kMissing},
        {"data", "g", kMissing},
        {"data", "h", kMissing},
        {"data", "i", kMissing},
        {"data", "j", -12500}}},
      {"odd lines skipped, keys under a broken header too",
       "jew=1\n[data]\nno equals sign\n=5\nleaf=2\n[broken\nhonor=9\n[data]\ndanc=3\n",
       Aside::kNone,
       {{"data", "jew", kMissing}, {"data", "leaf", 2}, {"data", "honor", kMissing}, {"data", "danc", 3}}},
      {"exactly the size limit", PaddedTo("[data]\njew=5\n", kMaxIniBytes), Aside::kNone, {{"data", "jew", 5}}},
      {"a hundred thousand keys", ManyKeys(), Aside::kNone, {{"data", "k0", 0}, {"data", "k70000", 70000}, {"data", "jew", 5}}},
      {"one byte over the size limit", PaddedTo("[data]\njew=5\n", kMaxIniBytes + 1), Aside::kMoved,
       {{"data", "jew", kMissing}}},
      {"a 1 MB line", "[data]\njew=5\nx=" + std::string(1 << 20, '7') + "\n", Aside::kMoved, {{"data", "jew", kMissing}}},
      {"100 MB", "[data]\njew=5\n", Aside::kMoved, {{"data", "jew", kMissing}}, 100 << 20},
      {"empty", "", Aside::kMoved, {{"data", "jew", kMissing}}},
      {"no section at all", "jew=5\n", Aside::kMoved, {{"data", "jew", kMissing}}},
      {"binary", RandomBytes(4096), Aside::kMoved, {{"data", "jew", kMissing}}},
      // A damaged line costs that line alone; a copy of the file is kept aside before it is rewritten.
      {"NUL byte", std::string("[data]\njew=5\n\0\n", 14), Aside::kCopied, {{"data", "jew", 5}}},
      {"NUL in an unknown key", std::string("[data]\nfo\0o=1\njew=5\n", 20), Aside::kCopied, {{"data", "jew", 5}}},
      {"invalid UTF-8", "[data]\njew=5\n; \xC0\xAF\n", Aside::kCopied, {{"data", "jew", 5}}},
      {"Latin-1 in a comment and a value", "[data]\n; caf\xE9\njew=5\nleaf=\xE9\nhonor=3\n", Aside::kCopied,
       {{"data", "jew", 5}, {"data", "leaf", kMissing}, {"data", "honor", 3}}},
      {"a 100 KB comment", "[data]\njew=5\n; " + std::string(100 << 10, 'x') + "\nleaf=2\n", Aside::kCopied,
       {{"data", "jew", 5}, {"data", "leaf", 2}}},
      {"a key name over 256 bytes", "[data]\n" + std::string(300, 'k') + "=1\njew=5\n", Aside::kCopied,
       {{"data", "jew", 5}}},
      {"lone CR inside a key and a section name",
       "[data]\nle\raf=2\njew=5\n[da\rta]\nhonor=3\n[data]\ndanc=4\n",
       Aside::kCopied,
       {{"data", "le\raf", kMissing}, {"data", "leaf", kMissing}, {"data", "jew", 5}, {"data", "honor", kMissing},
        {"data", "danc", 4}}},
      {"picture header", "\x89PNG\r\n\x1a\n[data]\njew=5\n", Aside::kCopied, {{"data", "jew", 5}}},
  };
  for (const HostileCase& c : kCases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const std::string path = dir / "coin.ini";
    WriteAll(path, c.contents);
    if (c.grow_to) fs::resize_file(path, c.grow_to);
    const std::uintmax_t size = fs::file_size(path);

    FileStore store(dir.path());
    IniFile file = store.Open("coin.ini");
    for (const Expect& e : c.reads) EXPECT_EQ(file.Read(e.section, e.key, kMissing), e.value) << e.key;
    switch (c.aside) {
      case Aside::kNone:
        EXPECT_EQ(ReadAll(path), c.contents);
        EXPECT_TRUE(KeptAside(dir).empty());
        break;
      case Aside::kMoved:
        EXPECT_FALSE(fs::exists(path));
        ASSERT_TRUE(fs::exists(path + ".bad-1"));
        EXPECT_EQ(fs::file_size(path + ".bad-1"), size);
        break;
      case Aside::kCopied:
        EXPECT_EQ(ReadAll(path), c.contents);
        EXPECT_EQ(ReadAll(path + ".bad-1"), c.contents);
        break;
    }
  }
}

// The checksum line tells the file it was made for from one cut short, changed or added to.
TEST(FileStore, ChecksumLineFitsOnlyTheBytesItWasMadeFor) {
  std::string sealed = "[data]\njew=1000\nleaf=3\n";
  AppendSeal(sealed);
  const std::string seal_line = sealed.substr(sealed.find("; checksum "));
  const struct {
    const char* what;
    std::string bytes;
    Seal seal;
  } kCases[] = {
      {"as written", sealed, Seal::kGood},
      {"with a byte-order mark", "\xEF\xBB\xBF" + sealed, Seal::kGood},
      {"without the line", "[data]\njew=1000\nleaf=3\n", Seal::kNone},
      {"cut inside the mark", sealed.substr(0, sealed.find("; checksum ") + 5), Seal::kNone},
      {"cut inside the line", sealed.substr(0, sealed.size() - 10), Seal::kBad},
      {"without its line end", sealed.substr(0, sealed.size() - 1), Seal::kBad},
      {"a value changed", "[data]\njew=1001\nleaf=3\n" + seal_line, Seal::kBad},
      {"a line lost", "[data]\njew=1000\n" + seal_line, Seal::kBad},
      {"a line added after it", sealed + "honor=1\n", Seal::kBad},
      {"a digit added to it", Replaced(sealed, " (", "0 ("), Seal::kBad},
  };
  for (const auto& c : kCases) EXPECT_EQ(ReadSeal(c.bytes), c.seal) << c.what;
}

// A key given twice keeps its first place and its last value, also when that one is not a number.
TEST(FileStore, DuplicateKeysLastWinsAndSectionsMerge) {
  TempDir dir;
  WriteAll(dir / "coin.ini",
           "[data]\njew=1\nleaf=1\ndanc=5\n[other]\nk=1\n[data]\njew=2\nhonor=3\njew=4\ndanc=nan\n");
  {
    FileStore store(dir.path());
    IniFile file = store.Open("coin.ini");
    EXPECT_EQ(file.Read("data", "jew", kMissing), 4);
    EXPECT_EQ(file.Read("data", "danc", kMissing), kMissing);
    EXPECT_EQ(file.Read("data", "leaf", kMissing), 1);
    EXPECT_EQ(file.Read("data", "honor", kMissing), 3);
    EXPECT_EQ(file.Read("other", "k", kMissing), 1);
    file.Write("data", "leaf", 2);
  }
  EXPECT_EQ(ReadAll(dir / "coin.ini"), "[data]\njew=4\nleaf=2\ndanc=nan\nhonor=3\n\n[other]\nk=1\n");
}

TEST(FileStore, BrokenFileFallsBackToBackupAndIsKeptAside) {
  TempDir dir;
  const std::string path = dir / "coin.ini";
  const auto read_jew = [&dir] { return FileStore(dir.path()).Open("coin.ini").Read("data", "jew", kMissing); };
  {
    FileStore store(dir.path());
    store.Open("coin.ini").Write("data", "jew", 7);
  }
  EXPECT_EQ(ReadAll(path + ".bak"), "[data]\njew=7\n");

  WriteAll(path, "\x01garbage");
  {
    FileStore store(dir.path());
    IniFile file = store.Open("coin.ini");
    EXPECT_EQ(file.Read("data", "jew", kMissing), 7);
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(ReadAll(path + ".bad-1"), "\x01garbage");
    file.Write("data", "jew", 8);
  }
  EXPECT_EQ(read_jew(), 8);

  // Recovered from the backup and saved unchanged: the main file still comes back.
  fs::remove(path);
  {
    FileStore store(dir.path());
    store.Open("coin.ini").Write("data", "jew", 8);
  }
  EXPECT_EQ(ReadAll(path), "[data]\njew=8\n");

  WriteAll(path, "\x01");
  WriteAll(path + ".bak", "\x02");
  EXPECT_EQ(read_jew(), kMissing);
  EXPECT_EQ(ReadAll(path + ".bad-2"), "\x01") << "an earlier kept copy is not overwritten";
  EXPECT_EQ(ReadAll(path + ".bak.bad-1"), "\x02");
}

// Runs a game in a child process that saves frame after frame (`save(store, trial, frame)`, then the frame's
// end), kills it within the first few milliseconds of saving, and hands a new store over the folder to `check`.
void KillWhileSaving(const TempDir& dir, int trials, const std::function<void(FileStore&, int, int)>& save,
                     const std::function<void(FileStore&, int)>& check) {
  std::mt19937 random(1234);
  for (int trial = 0; trial < trials && !::testing::Test::HasFatalFailure(); ++trial) {
    int started[2];
    ASSERT_EQ(::pipe(started), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
      FileStore store(dir.path());
      for (int i = 1; std::chrono::steady_clock::now() < deadline; ++i) {
        save(store, trial, i);
        store.Tick();
        if (i == 1 && ::write(started[1], "s", 1) != 1) ::_exit(1);
      }
      ::_exit(0);
    }
    // The kill lands within the first few milliseconds of saving, however slowly the child started.
    ::close(started[1]);
    char byte;
    ASSERT_EQ(::read(started[0], &byte, 1), 1);
    ::close(started[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(0, 3000)(random)));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    FileStore store(dir.path());
    SCOPED_TRACE("trial " + std::to_string(trial));
    check(store, trial);
  }
  EXPECT_TRUE(KeptAside(dir).empty());
}

// A save killed at any instant leaves the old set or the new one: every key present, all from one save.
TEST(FileStore, KilledWhileSavingLeavesOneCompleteSet) {
  constexpr int kKeys = 36;
  std::vector<std::string> keys;
  for (int k = 0; k < kKeys; ++k) keys.push_back("key" + std::to_string(k));
  const auto save = [&keys](FileStore& store, double value) {
    IniFile progress = store.Open("coin.ini");
    for (const std::string& key : keys) progress.Write("data", key, value);
    IniFile snapshot = store.Open("flyz.ini");
    snapshot.Write("inst_num", "ob_flyz_num", value);
  };

  TempDir dir;
  {
    FileStore store(dir.path());
    save(store, 0);
  }
  double last = 0;
  KillWhileSaving(
      dir, 200, [&](FileStore& store, int trial, int frame) { save(store, trial * 1e6 + frame); },
      [&](FileStore& store, int) {
        IniFile progress = store.Open("coin.ini");
        const double value = progress.Read("data", keys[0], kMissing);
        ASSERT_GE(value, last) << "the save went back or vanished";
        for (const std::string& key : keys) ASSERT_EQ(progress.Read("data", key, kMissing), value) << key;
        ASSERT_NE(store.Open("flyz.ini").Read("inst_num", "ob_flyz_num", kMissing), kMissing);
        last = value;
      });
  EXPECT_GT(last, 0) << "no save ever completed: the kills came too early";
}

// Money paid for frogs and the frogs bought change in one frame, in three files: after a kill at any instant the
// files that load come from one frame, so the money and the frogs still add up.
TEST(FileStore, KilledWhileSavingKeepsTheFilesOfOneFrame) {
  constexpr double kWorth = 1e6;  // minemoney + 100 × frogs, in every frame
  const auto save = [](FileStore& store, int frame) {
    const int frogs = frame % 40;
    store.Open("coin.ini").Write("data", "minemoney", kWorth - 100 * frogs);
    IniFile snapshot = store.Open("frog.ini");
    snapshot.Write("inst_num", "ob_frog_num", frogs);
    for (int i = 0; i < frogs; ++i) snapshot.Write("position", "x" + std::to_string(i), frame + i);
    snapshot.Close();
    store.Open("frame.ini").Write("data", "frame", frame);
  };
  TempDir dir;
  int moved_on = 0;
  KillWhileSaving(
      dir, 200, [&](FileStore& store, int trial, int frame) { save(store, trial * 100000 + frame); },
      [&](FileStore& store, int trial) {
        const double money = store.Open("coin.ini").Read("data", "minemoney", kMissing);
        const double frogs = store.Open("frog.ini").Read("inst_num", "ob_frog_num", kMissing);
        const double frame = store.Open("frame.ini").Read("data", "frame", kMissing);
        if (frame == kMissing) return;  // killed before any frame was written
        ASSERT_EQ(money + 100 * frogs, kWorth) << "money " << money << ", frogs " << frogs;
        ASSERT_EQ(static_cast<int>(frame) % 40, frogs) << "frame " << frame;
        if (frame >= trial * 100000) ++moved_on;
      });
  EXPECT_GT(moved_on, 0) << "no save ever completed: the kills came too early";
}

TEST(FileStore, UnwritableFolderIsReportedOnceAndTheGameGoesOn) {
  TempDir dir;
  WriteAll(dir / "file", "x");  // a folder below a file cannot exist, even for root
  const auto save = [](FileStore& store, double jew) { store.Open("coin.ini").Write("data", "jew", jew); };

  testing::internal::CaptureStderr();
  FileStore store(dir / "file/saves");
  save(store, 1);
  store.Sync();
  const std::string first = testing::internal::GetCapturedStderr();

  testing::internal::CaptureStderr();
  for (int frame = 0; frame < 100; ++frame) {
    save(store, frame);
    store.Tick();
  }
  store.Sync();
  const std::string later = testing::internal::GetCapturedStderr();

  EXPECT_NE(first, "");
  EXPECT_EQ(first.rfind("frogmine: ", 0), 0u) << first;
  EXPECT_EQ(later, "") << "a failure already reported was reported again";
  EXPECT_EQ(store.Open("coin.ini").Read("data", "jew", kMissing), 99);
}

// Fills the disk of `path` until nothing more fits.
void FillDisk(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  const std::string block(4096, 'f');
  while (::write(fd, block.data(), block.size()) > 0) {
  }
  ::close(fd);
}

// A save that failed (a full disk, a folder gone read-only) is tried again later without the game changing it.
TEST(FileStore, FailedSaveIsWrittenOnceTheDiskRecovers) {
  SmallDisk disk(64 * 1024);
  if (!disk.mounted()) GTEST_SKIP() << "mounting a small tmpfs needs root";
  fs::create_directory(disk / "save");
  FillDisk(disk / "filler");
  FileStore store(disk / "save");
  ::testing::internal::CaptureStderr();
  store.Open("coin.ini").Write("data", "jew", 5);
  store.Sync();
  EXPECT_NE(::testing::internal::GetCapturedStderr(), "");
  EXPECT_FALSE(fs::exists(disk / "save/coin.ini"));
  EXPECT_TRUE(store_test::NamesWith(disk / "save", ".tmp-").empty()) << "a failed write keeps no space";

  fs::remove(disk / "filler");
  store.Sync();
  EXPECT_EQ(ReadAll(disk / "save/coin.ini"), "[data]\njew=5\n");
}

// Thirteen files changed every frame on a disk left with one or two free blocks: the main files stay current
// (backups neither take the last blocks nor keep them), and the next start reads the last frame.
TEST(FileStore, NearlyFullDiskNeverStarvesTheMainFiles) {
  constexpr int kFiles = 13;
  const auto save = [](FileStore& store, int frame) {
    for (int f = 0; f < kFiles; ++f) store.Open("f" + std::to_string(f) + ".ini").Write("data", "frame", frame);
  };
  for (const int free_blocks : {1, 2}) {
    for (const bool backups : {false, true}) {
      SCOPED_TRACE(std::to_string(free_blocks) + " free blocks, backups " + (backups ? "kept" : "gone"));
      SmallDisk disk(256 * 1024);
      if (!disk.mounted()) GTEST_SKIP() << "mounting a small tmpfs needs root";
      const std::string dir = disk / "save";
      {
        FileStore store(dir);
        save(store, 1);
      }
      for (int f = 0; f < kFiles && !backups; ++f) fs::remove(dir + "/f" + std::to_string(f) + ".ini.bak");
      FillDisk(disk / "filler");
      fs::resize_file(disk / "filler", fs::file_size(disk / "filler") - 4096 * free_blocks);
      ::testing::internal::CaptureStderr();
      {
        FileStore store(dir);
        for (int frame = 2; frame <= 100; ++frame) {
          save(store, frame);
          store.Tick();
          // Frames as far apart as the writer needs, with a durability pass among them now and then.
          if (frame % 5 == 0) store.Sync();
        }
      }
      ::testing::internal::GetCapturedStderr();
      FileStore store(dir);
      for (int f = 0; f < kFiles; ++f) {
        EXPECT_EQ(store.Open("f" + std::to_string(f) + ".ini").Read("data", "frame", kMissing), 100) << f;
      }
      EXPECT_TRUE(store_test::NamesWith(dir, ".tmp-").empty());
    }
  }
}

// A disk left with two free blocks while the snapshot files grow: the journal of a frame goes in and a later file
// of it meets "no space". The journal gives its room back, the file that matters most is written at every pass
// and the others take what room is left; the next start reads the last frame of the first file.
TEST(FileStore, FullDiskNeverStopsSavingTheFirstFile) {
  constexpr int kFiles = 12;
  const std::vector<std::string_view> kKeys = {"frame", "money"};
  const auto save = [&](FileStore& store, int frame, int size) {
    store.ExpectWhole("coin.ini", "data", kKeys);
    IniFile progress = store.OpenFresh("coin.ini");
    progress.Write("data", "frame", frame);
    progress.Write("data", "money", frame * 10);
    progress.Close();
    for (int f = 0; f < kFiles; ++f) {
      IniFile file = store.Open("f" + std::to_string(f) + ".ini");
      file.Write("inst_num", "n", size);
      for (int i = 0; i < size; ++i) file.Write("position", "x" + std::to_string(i), frame + 0.123456789 * i);
    }
  };
  TempDir dir;
  store_test::CountedDisk disk(1 << 20);
  {
    FileStore store(dir.path(), &disk);
    save(store, 1, 100);
  }
  disk.Resize(disk.used() + 2);
  ::testing::internal::CaptureStderr();
  {
    FileStore store(dir.path(), &disk);
    for (int frame = 2; frame <= 200; ++frame) {
      save(store, frame, 100 + frame);
      store.Tick();
      if (frame % 10 == 0) {
        store.Sync();
        EXPECT_EQ(ReadAll(dir / "coin.ini").find("frame=" + std::to_string(frame) + "\n"), 7u) << frame;
      }
    }
  }
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("No space"), std::string::npos) << "the disk never filled: " << said;
  EXPECT_FALSE(fs::exists(dir / "frame.journal"));
  EXPECT_TRUE(store_test::NamesWith(dir.path(), ".tmp-").empty());
  FileStore store(dir.path());
  store.ExpectWhole("coin.ini", "data", kKeys);
  EXPECT_EQ(store.Open("coin.ini").Read("data", "frame", kMissing), 200);
  EXPECT_TRUE(KeptAside(dir).empty());
}

// A file the game writes always loads: a file at the reader's limit, whose foreign numbers grow when written
// back, is saved within the limit and comes back through two restarts.
TEST(FileStore, FileAtTheSizeLimitLoadsThroughTwoRestarts) {
  std::string text = "[data]\njew=0\n";
  for (int i = 0; text.size() < kMaxIniBytes - 100; ++i) text += "k" + std::to_string(i) + "=1e5\n";
  text = PaddedTo(text, kMaxIniBytes);
  TempDir dir;
  WriteAll(dir / "coin.ini", text);
  for (int run = 1; run <= 3; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    FileStore store(dir.path());
    IniFile file = store.Open("coin.ini");
    EXPECT_EQ(file.Read("data", "jew", kMissing), run - 1);
    file.Write("data", "jew", run);
    file.Close();
    store.Sync();
    EXPECT_LE(fs::file_size(dir / "coin.ini"), kMaxIniBytes);
    EXPECT_TRUE(KeptAside(dir).empty());
  }
}

// The largest snapshot the game writes (2000 instances at full precision) fits well inside the limit and comes
// back exactly.
TEST(FileStore, LargestSnapshotFitsAndReadsBackExactly) {
  constexpr int kInstances = 2000;
  const auto coordinate = [](int i) { return -1.2345678901234567e-300 * (i + 1); };
  TempDir dir;
  {
    FileStore store(dir.path());
    IniFile file = store.Open("frog7.ini");
    file.Write("inst_num", "ob_frog7_num", kInstances);
    for (int i = 0; i < kInstances; ++i) {
      file.Write("position", "x" + std::to_string(i), coordinate(i));
      file.Write("position", "y" + std::to_string(i), -coordinate(i));
    }
  }
  EXPECT_LE(fs::file_size(dir / "frog7.ini"), kMaxIniBytes / 4);
  FileStore store(dir.path());
  IniFile file = store.Open("frog7.ini");
  EXPECT_EQ(file.Read("inst_num", "ob_frog7_num", kMissing), kInstances);
  for (int i = 0; i < kInstances; ++i) {
    ASSERT_EQ(file.Read("position", "x" + std::to_string(i), kMissing), coordinate(i)) << i;
    ASSERT_EQ(file.Read("position", "y" + std::to_string(i), kMissing), -coordinate(i)) << i;
  }
}

// A file opened fresh holds exactly what was written, in that order, and still hands over only changes.
TEST(FileStore, FreshFileHoldsExactlyWhatWasWritten) {
  TempDir dir;
  const std::string path = dir / "coin.ini";
  WriteAll(path, "[other]\nk=1\n[data]\nb=2\nzz=9\na=1\n");
  FileStore store(dir.path());
  const auto save = [&store](std::vector<std::pair<const char*, double>> keys) {
    IniFile file = store.OpenFresh("coin.ini");
    for (const auto& [key, value] : keys) file.Write("data", key, value);
    file.Close();
    store.Sync();
  };
  const struct {
    std::vector<std::pair<const char*, double>> keys;
    const char* file;
  } kSteps[] = {
      {{{"a", 1}, {"b", 2}, {"c", 3}}, "[data]\na=1\nb=2\nc=3\n"},
      {{{"a", 1}, {"b", 2}}, "[data]\na=1\nb=2\n"},
      {{{"b", 2}, {"a", 1}}, "[data]\nb=2\na=1\n"},
      {{{"b", 5}, {"a", 1}, {"b", 6}}, "[data]\nb=6\na=1\n"},
  };
  for (const auto& step : kSteps) {
    save(step.keys);
    EXPECT_EQ(ReadAll(path), step.file);
  }
  // The same keys again: nothing reaches the disk, so a marker put there stays.
  WriteAll(path, "[data]\nmarker=1\n");
  save(kSteps[3].keys);
  save({{"b", 6}, {"a", 1}});
  EXPECT_EQ(ReadAll(path), "[data]\nmarker=1\n");
}

// A damaged line costs that line; the backup, the last whole copy, is not replaced by this run's saves.
TEST(FileStore, DamagedFileKeepsItsGoodValuesAndTheBackup) {
  TempDir dir;
  const std::string path = dir / "coin.ini";
  {
    FileStore store(dir.path());
    IniFile file = store.Open("coin.ini");
    file.Write("data", "jew", 7);
    file.Write("data", "leaf", 3);
  }
  const std::string backup = ReadAll(path + ".bak");
  const std::string damaged = "[data]\njew=8\nle\xFF""af=3\n";
  WriteAll(path, damaged);
  {
    FileStore store(dir.path());
    EXPECT_EQ(store.Open("coin.ini").Read("data", "jew", kMissing), 8);
    for (int frame = 0; frame < 90; ++frame) {
      IniFile file = store.Open("coin.ini");
      // The game's default for the value it lost.
      file.Write("data", "leaf", file.Read("data", "leaf", 0));
      file.Write("data", "jew", 8 + frame);
      file.Close();
      store.Tick();
    }
  }
  EXPECT_EQ(ReadAll(path), "[data]\njew=97\nleaf=0\n");
  EXPECT_EQ(ReadAll(path + ".bak"), backup);
  EXPECT_EQ(ReadAll(path + ".bad-1"), damaged);
}

// A platform's bank in memory, counting its commits.
class MemoryBank : public SaveBank {
 public:
  bool Read(std::string_view name, std::string* bytes) const override {
    const auto it = files.find(std::string(name));
    if (it == files.end()) return false;
    *bytes = it->second;
    return true;
  }
  void Commit(std::span<const File> batch) override {
    commits.emplace_back();
    for (const File& f : batch) {
      files[std::string(f.name)] = std::string(f.bytes);
      commits.back().push_back(std::string(f.first ? "!" : "") + std::string(f.name));
    }
  }
  std::map<std::string, std::string> files;
  std::vector<std::vector<std::string>> commits;
};

TEST(FileStore, BankTakesEachFramesFilesInOneCommitAndReadsThemBack) {
  constexpr std::string_view kKeys[] = {"money"};
  MemoryBank bank;
  {
    FileStore store(bank);
    store.ExpectWhole("coin.ini", "data", kKeys);
    store.Open("frog1.ini").Write("data", "x", 0.1);
    store.Open("coin.ini").Write("data", "money", 1e5);
    store.Tick();
    store.Open("coin.ini").Write("data", "money", 1e5);  // the same bytes: nothing to commit
    store.Tick();
    store.Open("frog1.ini").Write("data", "x", 2.5);
  }  // the last frame goes in as the store closes
  ASSERT_EQ(bank.commits.size(), 2u);
  EXPECT_EQ(bank.commits[0], (std::vector<std::string>{"frog1.ini", "!coin.ini"}));
  EXPECT_EQ(bank.commits[1], (std::vector<std::string>{"frog1.ini"}));
  EXPECT_EQ(bank.files["frog1.ini"], "[data]\nx=2.5\n");

  FileStore again(bank);
  again.ExpectWhole("coin.ini", "data", kKeys);
  EXPECT_EQ(again.Open("coin.ini").Read("data", "money", kMissing), 1e5);
  EXPECT_EQ(again.Open("frog1.ini").Read("data", "x", kMissing), 2.5);
  again.Tick();
  EXPECT_EQ(bank.commits.size(), 2u) << "a clean file read and closed unchanged is not written again";

  // Edited by hand: the checksum no longer fits, what reads is kept and the file is written again whole.
  bank.files["coin.ini"] = Replaced(bank.files["coin.ini"], "money=1e+05", "money=7");
  FileStore edited(bank);
  edited.ExpectWhole("coin.ini", "data", kKeys);
  EXPECT_EQ(edited.Open("coin.ini").Read("data", "money", kMissing), 7);
  edited.Tick();
  ASSERT_EQ(bank.commits.size(), 3u);
  EXPECT_EQ(bank.commits[2], (std::vector<std::string>{"!coin.ini"}));
}

}  // namespace
}  // namespace rt
