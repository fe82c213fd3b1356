// The game binary driven by scripts: exit status on bad scripts, and byte-for-byte replays.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "game_world.h"
#include "runtime/file_store.h"
#include "state/progress_file.h"

namespace frog {
namespace {

namespace fs = std::filesystem;
using testing::GameRun;
using testing::RunGame;
using testing::RunGameFile;
using testing::TempDir;

TEST(DriverTest, BadScriptStopsBeforeRunningAndNamesTheLine) {
  TempDir dir;
  const GameRun r = RunGame("frames 10\ndump state\nfrobnicate 3\n", dir / "a", 7);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");  // nothing ran: not even the first dump
  EXPECT_NE(r.err.find("line 3: unknown command 'frobnicate'"), std::string::npos) << r.err;
}

TEST(DriverTest, SameSeedAndScriptReplayByteForByte) {
  const std::string script =
      "frames 120\npress 480 300\nrelease\nframes 90\ngoto r_korea\npress ob_mine\nframes 45\nmove 100 100\n"
      "release\nframes 30\ndump state\ndump instances\ndump texts\ndump sounds\n";
  TempDir dir;
  const GameRun first = RunGame(script, dir / "one", 7);
  const GameRun second = RunGame(script, dir / "two", 7);
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(first.out, second.out);
  EXPECT_NE(first.out.find("\"room\":\"r_korea\""), std::string::npos);
  // Four dumps, one JSON object a line, nothing else on stdout.
  EXPECT_EQ(std::count(first.out.begin(), first.out.end(), '\n'), 4);
}

TEST(DriverTest, HostileSavesStartTheGameAtItsFallbacks) {
  const std::string huge_line = "[data]\njew=" + std::string(1 << 20, '9') + "\n";
  const std::string cases[] = {
      std::string("\0\x01\xff\xfe binary", 12),
      huge_line,
      "\xef\xbb\xbf[data]\r\njew=12abc\r\nhonor=nan\r\nleaf=1e309\r\nminemoney=inf\r\n",
  };
  TempDir dir;
  int n = 0;
  for (const std::string& bytes : cases) {
    const std::string save = dir / ("hostile" + std::to_string(n++));
    std::filesystem::create_directories(save);
    std::ofstream(save + "/coin.ini", std::ios::binary) << bytes;
    const GameRun r = RunGame("frames 200\ngoto r_korea\nframes 5\ndump state\n", save, 7);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("\"minemoney\":0,\"frogmoney\":0,\"jew\":100,\"honor\":0,\"leaf\":0,"), std::string::npos)
        << r.out;
  }
}

// A script that is no script, or a value no instance id can hold: a clear error, status 2, nothing run.
TEST(DriverTest, ScriptsThatCannotBeRunFailCleanly) {
  TempDir dir;
  const struct {
    const char* what;
    std::string file;  // empty: the script below, written to a file
    std::string script;
    std::string error;
  } kCases[] = {
      {"a folder", dir.path(), "", "it is a folder"},
      {"a device without end", "/dev/zero", "", "NUL byte"},
      {"a missing file", dir / "missing", "", "No such file"},
      {"a reference past the largest id", "", "set qong 4294967296\n", "line 1: bad number '4294967296'"},
      {"a huge reference", "", "frames 1\nset qong 1e300\n", "line 2: bad number '1e300'"},
      {"a fractional reference", "", "set qong 2.5\n", "line 1: bad number '2.5'"},
      {"a negative reference", "", "set qong -1\n", "line 1: bad number '-1'"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    const GameRun r = c.file.empty() ? RunGame(c.script, dir / "a", 7) : RunGameFile(c.file, dir / "a", 7);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(c.error), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
  const GameRun fine = RunGame("set qong 4294967295\nset qong 0\ndump state\n", dir / "a", 7);
  EXPECT_EQ(fine.status, 0) << fine.err;
}

// A script as long as 100 MB runs on little more memory than its text.
TEST(DriverTest, HugeScriptNeedsLittleMoreMemoryThanItsText) {
  if (testing::kSanitizedBuild) GTEST_SKIP() << "the sanitizers' own memory would be counted";
  TempDir dir;
  const std::string file = dir / "huge.txt";
  {
    std::ofstream out(file, std::ios::binary);
    const std::string block = [] {
      std::string lines;
      for (int i = 0; i < 4096; ++i) lines += "frames 0\n";
      return lines;
    }();
    for (std::size_t size = 0; size < 100u << 20; size += block.size()) out << block;
    out << "dump state\n";
  }
  const std::string save = dir / "save";
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::execl(FROGMINE_EXE, FROGMINE_EXE, "--headless", "--save-dir", save.c_str(), "--script", file.c_str(),
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  struct rusage usage {};
  ASSERT_EQ(::wait4(child, &status, 0, &usage), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_LT(usage.ru_maxrss, 400 * 1024) << "kilobytes at the peak";
}

// Another game holds the save folder: the driver says so and stops with status 3, touching nothing.
TEST(DriverTest, SaveFolderInUseStopsTheScript) {
  TempDir dir;
  rt::FileStore other(dir / "shared");
  const GameRun r = RunGame("frames 10\ndump state\n", dir / "shared", 7);
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("is in use by another frogmine"), std::string::npos) << r.err;
  EXPECT_FALSE(other.locked_out());
}

// An open that fails for a passing reason never sets an intact progress file aside: retried, it loads; failing
// on, the backup stands in for this run and the file stays as it is.
TEST(DriverTest, OpenFailingForAPassingReasonLeavesTheFileInPlace) {
  if (std::system("strace -o /dev/null true >/dev/null 2>&1") != 0) GTEST_SKIP() << "needs strace";
  if (testing::kSanitizedBuild) GTEST_SKIP() << "the leak checker cannot run under a tracer";
  TempDir dir;
  // Whole progress files, all 36 keys: a file that lacks some would be judged damaged and kept aside.
  const auto progress = [](int jew) {
    std::string text = "[data]\n";
    for (const NumberField& key : ProgressKeys()) {
      text += std::string(key.name) + '=' + (key.name == "jew" ? std::to_string(jew) : "0") + '\n';
    }
    return text;
  };
  const std::string main_file = progress(5), backup = progress(4);
  std::ofstream(dir / "script.txt") << "dump state\n";
  for (const char* error : {"EINTR", "EMFILE", "ENOMEM", "EIO"}) {
    for (const auto& [when, jew] : {std::pair{"1..2", 5}, std::pair{"1+", 4}}) {
      SCOPED_TRACE(std::string(error) + " on open number " + when);
      const fs::path save = dir / "flaky";
      fs::remove_all(save);
      fs::create_directories(save);
      std::ofstream(save / "coin.ini") << main_file;
      std::ofstream(save / "coin.ini.bak") << backup;
      const std::string strace = "strace -f -qq -o /dev/null -P " + (save / "coin.ini").string() +
                                 " -e trace=openat -e inject=openat:error=" + error + ":when=" + when + " ";
      const GameRun r = RunGameFile(dir / "script.txt", save.string(), 7, strace);
      ASSERT_EQ(r.status, 0) << r.err;
      EXPECT_NE(r.out.find("\"jew\":" + std::to_string(jew) + ","), std::string::npos) << r.out;
      std::ifstream in(save / "coin.ini");
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), main_file);
      for (const auto& entry : fs::directory_iterator(save)) {
        EXPECT_EQ(entry.path().filename().string().find(".bad-"), std::string::npos) << entry.path();
      }
    }
  }
}

// An editor's byte-order mark before the first command is no part of it, in a script and in interactive mode;
// the interactive mode's errors carry the game's name like every other line it says.
TEST(DriverTest, ByteOrderMarkStartsAScriptAndInteractiveErrorsSayWhoSpeaks) {
  TempDir dir;
  const GameRun script = RunGame("\xEF\xBB\xBF" "frames 2\ndump state\n", dir / "script");
  EXPECT_EQ(script.status, 0) << script.err;
  EXPECT_NE(script.out.find("\"frame\":2,"), std::string::npos) << script.out;

  std::ofstream(dir / "input.txt") << "\xEF\xBB\xBF" "frames 2\ndump state\npress ob_mine\nbogus\n";
  const GameRun interactive = testing::RunCommand(
      "'" + std::string(FROGMINE_EXE) + "' --headless --seed 1 --save-dir '" + dir / "interactive" +
          "' --interactive < '" + dir / "input.txt" + "' 2>'" + dir / "err.txt" + "'",
      dir / "err.txt");
  EXPECT_EQ(interactive.status, 2);
  EXPECT_NE(interactive.out.find("\"frame\":2,"), std::string::npos) << interactive.out;
  EXPECT_EQ(interactive.err.rfind("frogmine: line 3: no ob_mine in the room", 0), 0u) << interactive.err;
  EXPECT_NE(interactive.err.find("\nfrogmine: line 4: "), std::string::npos) << interactive.err;
}

TEST(DriverTest, AnEmptySaveFolderNameIsAUsageError) {
  TempDir dir;
  const GameRun r = testing::RunCommand(
      "HOME='" + dir.path() + "' XDG_DATA_HOME='" + dir / "data" + "' '" + std::string(FROGMINE_EXE) +
          "' --headless --save-dir '' --script /dev/null 2>'" + dir / "err.txt" + "'",
      dir / "err.txt");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("usage:"), std::string::npos) << r.err;
  EXPECT_FALSE(fs::exists(dir / "data")) << "the player's own folder was used";
}

}  // namespace
}  // namespace frog
