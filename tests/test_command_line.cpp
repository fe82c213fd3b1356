// The game binary as a command-line program: --version, --help, a wrong option, and a copy of the
// program that has no assets beside it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game_world.h"

namespace frog {
namespace {

namespace fs = std::filesystem;
using testing::GameRun;
using testing::RunCommand;
using testing::TempDir;

GameRun RunExe(const std::string& exe, const std::string& args, const TempDir& dir) {
  return RunCommand("'" + exe + "' " + args + " 2>'" + (dir / "err") + "'", dir / "err");
}

TEST(CommandLineTest, VersionHelpAndWrongOptionsAnswerLikeCommandLinePrograms) {
  TempDir dir;
  const GameRun version = RunExe(FROGMINE_EXE, "--version", dir);
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, std::string("frogmine ") + FROGMINE_VERSION + "\n");
  EXPECT_EQ(version.err, "");

  const GameRun help = RunExe(FROGMINE_EXE, "--help", dir);
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.err, "");
  EXPECT_EQ(help.out.rfind("usage: frogmine ", 0), 0u) << help.out;
  for (const char* option : {"--headless", "--save-dir DIR", "--seed N", "--script FILE|-", "--interactive",
                             "--frame-log FILE", "--services scripted|desktop", "--contact-sheet FILE.png", "--help", "--version"}) {
    // Each option once in the usage lines and once with what it does.
    const std::string text = help.out;
    const auto first = text.find(option);
    ASSERT_NE(first, std::string::npos) << option;
    EXPECT_NE(text.find(std::string("  ") + option + " ", first + 1), std::string::npos) << option << " not explained";
  }

  // A wrong or incomplete command line: the usage on stderr, nothing on stdout, status 2.
  for (const char* args : {"--bogus", "--version --bogus", "--seed", "--seed x --help", "--script a --interactive"}) {
    SCOPED_TRACE(args);
    const GameRun bad = RunExe(FROGMINE_EXE, args, dir);
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.out, "");
    EXPECT_EQ(bad.err.rfind("usage: frogmine ", 0), 0u) << bad.err;
  }
}

// A copy of the program away from its build folder and any install finds no assets: it says where it looked.
TEST(CommandLineTest, ProgramWithoutAssetsSaysWhereItLookedAndFails) {
  TempDir dir;
  const std::string exe = dir / "bin/frogmine";
  fs::create_directories(dir / "bin");
  fs::copy_file(FROGMINE_EXE, exe);
  const GameRun r = RunExe(exe, "--headless --save-dir '" + (dir / "save") + "' --script /dev/null", dir);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("cannot find the game's pictures and sounds"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find(dir / "bin/assets"), std::string::npos) << r.err;
  EXPECT_FALSE(fs::exists(dir / "save")) << "nothing is made before the assets are found";
}

}  // namespace
}  // namespace frog
