// The player bot: a short game from a new save, twice from one seed, and the checks it leans on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>

#include "bot/amounts.h"
#include "bot/checks.h"
#include "bot/game_process.h"
#include "game_world.h"
#include "state/progress_file.h"
#include "temp_dir.h"

namespace frog::testing {
namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// To rank 2 through the tutorial, a wave quit halfway, a visit to the settings mid-wave, a kill and
// two restarts: every check holds, and the same seed plays the same game byte for byte.
TEST(PlayerBot, ShortGameHoldsEveryCheckAndReplaysExactly) {
  TempDir dir;
  const auto play = [&](const std::string& name) {
    return RunCommand("'" + std::string(FROGMINE_BOT) + "' --game '" + FROGMINE_EXE + "' --seed 1 --until-level 2 --max-minutes 120 --save-dir '" +
                          (dir / name) + "' --transcript '" + (dir / (name + ".log")) + "' 2>'" + (dir / (name + ".err")) + "'",
                      dir / (name + ".err"));
  };
  auto second = std::async(std::launch::async, play, "two");
  const GameRun one = play("one");
  const GameRun two = second.get();
  ASSERT_EQ(one.status, 0) << one.err;
  ASSERT_EQ(two.status, 0) << two.err;
  EXPECT_NE(one.out.find("reached rank 2"), std::string::npos) << one.out;
  EXPECT_EQ(one.out, two.out);  // the summary carries the playthrough's digest of every byte sent and read
  const std::string log = ReadFile(dir / "one.log");
  EXPECT_EQ(log, ReadFile(dir / "two.log"));
  for (const char* step : {"tutorial: the last page", "killed the game with SIGKILL", "quit in the middle of a wave",
                           "a look at the settings in the middle of a wave", "boss defeated", "promoted to rank 2",
                           "bought the", "claimed"}) {
    EXPECT_NE(log.find(step), std::string::npos) << step << "\n" << log;
  }
}

TEST(PlayerBot, ReadsTheAmountsOnTheScreen) {
  const struct {
    const char* text;
    std::optional<double> amount;
  } cases[] = {
      {" 0개", 0},          {" 1만 5000개", 15000},       {"1조 2000억 3000만 150개", 1e12 + 2000e8 + 3000e4 + 150},
      {"30조개", 30e12},    {"천만원", 1e7},              {"8천만원", 8e7},
      {"2억4000만원", 2.4e8}, {"10억", 1e9},              {"3천개", 3000},
      {"x2", 2},            {"20000킬", 20000},           {"전직은 2천100킬입니다.", 2100},
      {"마지막.2만킬입니다!", 20000}, {"매진", std::nullopt}, {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(bot::ParseAmount(c.text), c.amount) << c.text;
}

// The folder check is what stands behind "every file whole": it must catch each way a save can break.
TEST(PlayerBot, SaveFolderCheckCatchesBrokenSaves) {
  std::string progress = "[data]\n";
  for (const auto& field : ProgressKeys()) progress += std::string(field.name) + "=0\n";
  const std::string frogs = "[inst_num]\nob_frog_num=1\n\n[position]\nx0=10\ny0=470\n";
  const struct {
    const char* what;
    std::string file, text;
    bool clean_quit;
    const char* complaint;  // null: the folder is whole
  } cases[] = {
      {"whole", "frog.ini", frogs, true, nullptr},
      {"torn last line", "frog.ini", frogs.substr(0, frogs.size() - 3), true, "torn"},
      {"a count without its places", "frog.ini", "[inst_num]\nob_frog_num=2\n[position]\nx0=1\ny0=2\n", true, "lacks the place"},
      {"no number", "frog.ini", "[inst_num]\nob_frog_num=nan\n", true, "no finite number"},
      {"a stray key in the progress", "coin.ini", progress + "cheat=1\n", true, "holds"},
      {"a key missing from the progress", "coin.ini", "[data]\nminemoney=1\n", true, "holds 1 keys"},
      {"a temporary left after a clean quit", "coin.ini.tmp-1-1", "x", true, "temporary"},
      {"a temporary after a kill", "coin.ini.tmp-1-1", "x", false, nullptr},
      {"a damaged save kept aside", "coin.ini.bad-1", "x", false, "damaged"},
      {"a file the game never writes", "notes.ini", "[a]\nb=1\n", false, "does not write"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    std::ofstream(dir / "coin.ini") << progress;
    std::ofstream(dir / c.file) << c.text;
    try {
      const bot::SaveFolder folder = bot::CheckSaveFolder(dir.path(), c.clean_quit);
      EXPECT_EQ(c.complaint, nullptr) << c.what << ": passed";
      if (c.file == "frog.ini") {
        EXPECT_EQ(folder.snapshot.at("ob_frog"), 1);
      }
    } catch (const bot::Failure& f) {
      ASSERT_NE(c.complaint, nullptr) << c.what << ": " << f.what();
      EXPECT_NE(std::string(f.what()).find(c.complaint), std::string::npos) << c.what << ": " << f.what();
    }
  }
  TempDir linked;
  std::ofstream(linked / "coin.ini") << progress;
  std::filesystem::create_symlink(linked / "coin.ini", linked / "frog.ini");
  EXPECT_THROW(bot::CheckSaveFolder(linked.path(), true), bot::Failure);
}

// The interactive driver answers each command as it arrives, before the input ends, and stops at a bad line.
TEST(PlayerBot, InteractiveDriverAnswersLineByLine) {
  TempDir dir;
  bot::GameProcess game;
  game.Start(FROGMINE_EXE, dir / "save", 1);
  game.Send("frames 3\ndump state\n");
  EXPECT_NE(game.ReadLine().find("\"frame\":3,"), std::string::npos);
  game.Send("frames 2\nsync\ndump instances ob_logo\n");
  EXPECT_NE(game.ReadLine().find("\"frame\":5,\"instances\":[{\"id\":1,\"kind\":\"ob_logo\""), std::string::npos);
  game.Send("frames two\ndump state\n");
  try {
    game.ReadLine();
    ADD_FAILURE() << "a bad line was run";
  } catch (const bot::Failure& f) {
    EXPECT_NE(std::string(f.what()).find("exit status 2"), std::string::npos) << f.what();
  }
}

}  // namespace
}  // namespace frog::testing
