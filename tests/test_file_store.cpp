// Tests of the INI file store: exact numbers, kept keys, skipped rewrites, hostile files, backups, kills.
#include "runtime/file_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace rt {
namespace {

namespace fs = std::filesystem;

constexpr double kMissing = -7;  // the fallback every test passes: a value no test file holds

class TempDir {
 public:
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "frogmine-store-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~TempDir() { fs::remove_all(path_); }
  const std::string& path() const { return path_; }
  std::string operator/(std::string_view name) const { return path_ + '/' + std::string(name); }

 private:
  std::string path_;
};

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteAll(const std::string& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::ssize(bytes));
}

std::vector<std::string> KeptAside(const TempDir& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    if (entry.path().filename().string().find(".bad-") != std::string::npos) {
      names.push_back(entry.path().filename().string());
    }
  }
  return names;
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

struct HostileCase {
  const char* what;
  std::string contents;
  bool kept_aside;
  std::vector<Expect> reads;
  std::uintmax_t grow_to = 0;  // extends the file with a hole of zero bytes up to this size
};

std::string RandomBytes(std::size_t n) {
  std::mt19937 random(7);
  std::string bytes(n, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  return bytes;
}

std::string PaddedTo(std::string text, std::size_t size) {
  text += "; ";
  text += std::string(size - text.size() - 1, 'x');
  return text + '\n';
}

TEST(FileStore, HostileFilesNeverCrashAndReadAsFallbacks) {
  const HostileCase kCases[] = {
      {"missing section", "[other]\njew=5\n", false, {{"data", "jew", kMissing}, {"other", "jew", 5}}},
      {"BOM, CRLF, spaces, comments",
       "\xEF\xBB\xBF; saved\r\n[ data ]\r\n  jew =  5 \r\n# note\r\nleaf\t=\t2.5\r\n",
       false,
       {{"data", "jew", 5}, {"data", "leaf", 2.5}}},
      {"Korean text in a comment", "; 개구리 광산\n[data]\njew=5\n", false, {{"data", "jew", 5}}},
      {"values not wholly numbers",
       "[data]\na=12abc\nb=nan\nc=inf\nd=-inf\ne=1e309\nf=\ng=0x10\nh=+5\ni=1 2\nj=-12.5e3\n",
       false,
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
       false,
       {{"data", "jew", kMissing}, {"data", "leaf", 2}, {"data", "honor", kMissing}, {"data", "danc", 3}}},
      {"exactly 64 KiB", PaddedTo("[data]\njew=5\n", 64 * 1024), false, {{"data", "jew", 5}}},
      {"one byte over 64 KiB", PaddedTo("[data]\njew=5\n", 64 * 1024 + 1), true, {{"data", "jew", kMissing}}},
      {"a 1 MB line", "[data]\njew=5\nx=" + std::string(1 << 20, '7') + "\n", true, {{"data", "jew", kMissing}}},
      {"100 MB", "[data]\njew=5\n", true, {{"data", "jew", kMissing}}, 100 << 20},
      {"empty", "", true, {{"data", "jew", kMissing}}},
      {"no section at all", "jew=5\n", true, {{"data", "jew", kMissing}}},
      {"NUL byte", std::string("[data]\njew=5\n\0\n", 14), true, {{"data", "jew", kMissing}}},
      {"invalid UTF-8", "[data]\njew=5\n; \xC0\xAF\n", true, {{"data", "jew", kMissing}}},
      {"picture header", "\x89PNG\r\n\x1a\n[data]\njew=5\n", true, {{"data", "jew", kMissing}}},
      {"binary", RandomBytes(4096), true, {{"data", "jew", kMissing}}},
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
    if (c.kept_aside) {
      EXPECT_FALSE(fs::exists(path));
      ASSERT_TRUE(fs::exists(path + ".bad-1"));
      EXPECT_EQ(fs::file_size(path + ".bad-1"), size);
    } else {
      EXPECT_EQ(ReadAll(path), c.contents);
      EXPECT_TRUE(KeptAside(dir).empty());
    }
  }
}

TEST(FileStore, DuplicateKeysLastWinsAndSectionsMerge) {
  TempDir dir;
  WriteAll(dir / "coin.ini", "[data]\njew=1\nleaf=1\n[other]\nk=1\n[data]\njew=2\nhonor=3\njew=4\n");
  {
    FileStore store(dir.path());
    IniFile file = store.Open("coin.ini");
    EXPECT_EQ(file.Read("data", "jew", kMissing), 4);
    EXPECT_EQ(file.Read("data", "leaf", kMissing), 1);
    EXPECT_EQ(file.Read("data", "honor", kMissing), 3);
    EXPECT_EQ(file.Read("other", "k", kMissing), 1);
    file.Write("data", "leaf", 2);
  }
  EXPECT_EQ(ReadAll(dir / "coin.ini"), "[data]\njew=4\nleaf=2\nhonor=3\n\n[other]\nk=1\n");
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

// A save killed at any instant leaves the old set or the new one: every key present, all from one save.
TEST(FileStore, KilledWhileSavingLeavesOneCompleteSet) {
  constexpr int kTrials = 200;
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
  std::mt19937 random(1234);
  double last = 0;
  for (int trial = 0; trial < kTrials; ++trial) {
    int started[2];
    ASSERT_EQ(::pipe(started), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
      FileStore store(dir.path());
      for (int i = 1; std::chrono::steady_clock::now() < deadline; ++i) {
        save(store, trial * 1e6 + i);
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
    IniFile progress = store.Open("coin.ini");
    const double value = progress.Read("data", keys[0], kMissing);
    ASSERT_GE(value, last) << "trial " << trial << ": the save went back or vanished";
    for (const std::string& key : keys) {
      ASSERT_EQ(progress.Read("data", key, kMissing), value) << "trial " << trial << ", " << key;
    }
    ASSERT_NE(store.Open("flyz.ini").Read("inst_num", "ob_flyz_num", kMissing), kMissing) << "trial " << trial;
    last = value;
  }
  EXPECT_TRUE(KeptAside(dir).empty());
  EXPECT_GT(last, 0) << "no save ever completed: the kills came too early";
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

// A save that failed (a full disk, a folder gone read-only) is tried again later without the game changing it.
TEST(FileStore, FailedSaveIsWrittenOnceTheDiskRecovers) {
  TempDir dir;
  fs::create_directory(dir / "coin.ini.tmp");  // blocks the temporary copy, even for root
  FileStore store(dir.path());
  testing::internal::CaptureStderr();
  store.Open("coin.ini").Write("data", "jew", 5);
  store.Sync();
  EXPECT_NE(testing::internal::GetCapturedStderr(), "");
  EXPECT_FALSE(fs::exists(dir / "coin.ini"));

  fs::remove(dir / "coin.ini.tmp");
  store.Sync();
  EXPECT_EQ(ReadAll(dir / "coin.ini"), "[data]\njew=5\n");
}

}  // namespace
}  // namespace rt
