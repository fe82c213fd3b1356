// The game state's persistence and reset: level rows, the progress file across restarts, the full reset.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "game_world.h"
#include "runtime/ini_text.h"
#include "state/level_row.h"
#include "state/progress_file.h"

namespace frog {
namespace {

using testing::GameWorld;
using testing::GameRun;
using testing::RunGame;
using testing::TempDir;

// These tests drive the global game state gs through whole worlds in a temporary folder and check
// which values survive in coin.ini, which return to defaults and which the full reset changes. The
// settings room holds the saver, so a test sets gs there, runs a frame for the values to be taken
// up, and then ends the world or calls Sync before it reads the file. Loading happens when the
// title room is entered, which Launch does. Because gs outlives a single world, a second world on
// the same folder stands for a restart.
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// A level reads as the nearest row; only the exact reader refuses what is not a whole level of the table.
TEST(LevelRow, ALevelReadsAsTheNearestRowAndOnlyTheExactReaderRefuses) {
  // The two tables start at 10 and 20, so a result shows both its row and the table it came from.
  // One is a std::array and the other a plain array, as both forms are accepted.
  const std::array<int, 5> table{10, 11, 12, 13, 14};
  const int plain[5] = {20, 21, 22, 23, 24};
  // Halves round up, so 2.5 reads as row 3, while NaN reads as row 0. The exact reader takes
  // 2.000000001 as 2 but refuses 3.9999. The value 4294967296 is 2 to the power 32: narrowed to a
  // 32-bit integer before clamping it could wrap to 0, yet row 4 is expected.
  struct Case {
    double level;
    int nearest;
    int exact;  // -1: none
  } cases[] = {
      {0, 0, 0},          {4, 4, 4},      {2.000000001, 2, 2}, {-0.0, 0, 0},      {5, 4, -1},      {-1, 0, -1},
      {-5, 0, -1},        {2.5, 3, -1},   {3.9999, 4, -1},     {1e300, 4, -1},    {-1e300, 0, -1}, {kNan, 0, -1},
      {kInf, 4, -1},      {-kInf, 0, -1}, {4294967296.0, 4, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(LevelRow(table, c.level), 10 + c.nearest);
    EXPECT_EQ(LevelRow(plain, c.level), 20 + c.nearest);
    // A null pointer means no exact row and is mapped to -1 to match the table of cases.
    const int* exact = ExactLevelRow(table, c.level);
    EXPECT_EQ(exact ? *exact - 10 : -1, c.exact);
  }
}

// The launch: the logo is created on entering the title room and reads the progress file at once.
void Launch(GameWorld& game) { game.world.EnterRoomNow(kRoomTitle); }

// A value for every kept key that only an exact round trip brings back.
double Awkward(std::size_t i) {
  const double values[] = {0.1, 1e15 + 1, 1.0 / 3, 123456789012.0, -2.5, 77, 9007199254740993.0, 1e-300};
  // The eight values repeat, so the index times 1000 keeps keys with the same base apart: key 0
  // gets 0.1 and key 8 gets about 8000.1. A value stored under the wrong key then shows.
  return values[i % std::size(values)] + static_cast<double>(i) * 1000;
}

// Returns the text before the first equals sign of each line, in file order and with duplicates
// kept. Lines without one, such as the section header, are passed over.
std::vector<std::string> KeysInFile(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> keys;
  for (std::string line; std::getline(in, line);) {
    const auto eq = line.find('=');
    if (eq != std::string::npos) keys.push_back(line.substr(0, eq));
  }
  return keys;
}

TEST(ProgressFile, RestartBringsBackEveryKeptValueExactlyAndResetsTheRest) {
  TempDir dir;
  const auto keys = ProgressKeys();
  {
    GameWorld game(dir.path());
    game.world.EnterRoomNow(kRoomSet);  // a room with a saver
    // The values are set after the room is entered, so that the next frame's save is what carries
    // them to the file.
    for (std::size_t i = 0; i < keys.size(); ++i) gs.*keys[i].member = Awkward(i);
    // Values the file does not keep, changed in the same run.
    gs.manysecond = 12;
    gs.minehpachive = 4;
    gs.dancetime = 1;
    gs.frogmoneyalarm = 1;
    gs.checkleaf = 1;
    gs.index2 = 5;
    game.Frames(1);
  }
  // The whole list is compared, so a missing, extra, repeated or reordered key fails, as does any
  // of the unsaved fields above turning up in the file.
  EXPECT_EQ(KeysInFile(dir / "coin.ini"), [&] {
    std::vector<std::string> names;
    for (const NumberField& k : keys) names.emplace_back(k.name);
    return names;
  }());

  GameWorld next(dir.path());
  Launch(next);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(gs.*keys[i].member, Awkward(i)) << keys[i].name;
  }
  // A fresh GameState supplies the expected value, so this check follows the default if it
  // changes.
  const GameState defaults;
  EXPECT_EQ(gs.manysecond, defaults.manysecond);
  EXPECT_EQ(gs.minehpachive, 0);
  EXPECT_EQ(gs.dancetime, 0);
  EXPECT_EQ(gs.frogmoneyalarm, 0);
  EXPECT_EQ(gs.checkleaf, 0);
  EXPECT_EQ(gs.index2, 0);
}

TEST(ProgressFile, FirstLaunchKeepsTheDefaultsAndTheFirstSaveWritesThem) {
  TempDir dir;
  {
    GameWorld game(dir.path());
    Launch(game);
    const GameState defaults;
    // This walks every number field, not just the saved ones, so a launch without a file may not
    // disturb any of them.
    for (const NumberField& f : NumberFields()) EXPECT_EQ(gs.*f.member, defaults.*f.member) << f.name;
    // Literal numbers pin the defaults themselves, which the comparison with a fresh GameState
    // would not notice changing.
    EXPECT_EQ(gs.jew, 100);
    EXPECT_EQ(gs.hpmine, 300);
    EXPECT_EQ(gs.frogsing, 60);
    game.world.EnterRoomNow(kRoomSet);
    game.Frames(1);
  }
  std::ifstream in(dir / "coin.ini");
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("jew=100"), std::string::npos) << text.str();
  EXPECT_NE(text.str().find("frogsing=60"), std::string::npos);
}

TEST(ProgressFile, KeysMissingFromTheFileKeepTheirDefaults) {
  TempDir dir;
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // world opens it. It has no checksum line and there is no backup, so absent keys can only fall
  // back to defaults.
  std::ofstream(dir / "coin.ini") << "[data]\njew=5\nuplevel=3\ntutorial=77\nsound=1\nbosscount=9\n";
  GameWorld game(dir.path());
  Launch(game);
  EXPECT_EQ(gs.jew, 5);
  EXPECT_EQ(gs.uplevel, 3);
  EXPECT_EQ(gs.tutorial, 77);
  EXPECT_EQ(gs.sound, 1);
  EXPECT_EQ(gs.bosscount, 9);
  EXPECT_EQ(gs.hpmine, 300);
  EXPECT_EQ(gs.frogsing, 60);
  EXPECT_EQ(gs.minemoney, 0);
  EXPECT_EQ(gs.manying, 0);
}

TEST(ProgressFile, TheSaverCarriesEachFramesValuesIntoTheFile) {
  TempDir dir;
  GameWorld game(dir.path());
  game.world.EnterRoomNow(kRoomSet);
  for (int frame = 1; frame <= 3; ++frame) {
    gs.minemoney = frame * 111;
    game.Frames(1);
    // Sync brings the file on disk up to date while the world is still running, so each frame's
    // value can be read back at once.
    game.files.Sync();
    std::ifstream in(dir / "coin.ini");
    std::stringstream text;
    text << in.rdbuf();
    // The closing line break makes the match exact: 111 would not be found in 1110.
    EXPECT_NE(text.str().find("minemoney=" + std::to_string(frame * 111) + "\n"), std::string::npos);
  }
}

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Replaces the first occurrence only. When the text is absent the test fails, so a case cannot
// quietly run on undamaged bytes.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// A progress file cut short, lacking a key, holding an unreadable value, under another section or failing its
// checksum is damaged: what it lacks comes from the backup (everything the backup has, when the checksum fails),
// the damaged file is kept aside and the backup stays as it is for the run. A whole file without the checksum
// line, edited by hand, loads as it is.
TEST(ProgressFile, ADamagedFileTakesWhatItLacksFromTheBackupAndNeverReplacesIt) {
  // Produces the bytes of a genuine save by playing one frame in its own folder. The inner block
  // ends the world before the file is read.
  const auto saved = [](double minemoney, double jew) {
    TempDir dir;
    {
      GameWorld game(dir.path());
      game.Enter(kRoomSet);
      gs.uplevel = 6;
      gs.tutorial = 77;
      gs.minemoney = minemoney;
      gs.jew = jew;
      game.Frames(1);
    }
    return FileText(dir / "coin.ini");
  };
  // The two saves differ in both money and jewels, so each loaded number tells which file it came
  // from. The level and tutorial are the same in both and must hold in every case.
  const std::string backup = saved(286000, 1000), newer = saved(286500, 1001);
  ASSERT_EQ(rt::ReadSeal(newer), rt::Seal::kGood);
  const std::string unsealed = newer.substr(0, newer.find("; checksum "));
  // Keeps everything up to and including the first occurrence of the text.
  const auto cut_after = [&](const std::string& text) { return newer.substr(0, newer.find(text) + text.size()); };
  // In the first case the file ends in "minemoney=28": the 28 must not count as a balance, so
  // 286000 comes from the backup, while jew=1001 stands earlier in the file and is kept. With the
  // key removed but the checksum line left in, nothing in the file is believed and both numbers
  // come from the backup.
  const struct {
    const char* what;
    std::string bytes;
    double minemoney, jew;
    bool damaged;
  } kCases[] = {
      {"cut in the middle of a number", cut_after("minemoney=28"), 286000, 1001, true},
      {"cut at a line end", cut_after("jew=1001\n"), 286000, 1001, true},
      {"a key missing, no checksum line", Replaced(unsealed, "jew=1001\n", ""), 286500, 1000, true},
      {"an unreadable value, no checksum line", Replaced(unsealed, "jew=1001", "jew=nan"), 286500, 1000, true},
      {"another section, no checksum line", Replaced(unsealed, "[data]", "[Data]"), 286000, 1000, true},
      {"a key missing under the checksum", Replaced(newer, "jew=1001\n", ""), 286000, 1000, true},
      {"a digit changed under the checksum", Replaced(newer, "minemoney=286500", "minemoney=986500"), 286000, 1000, true},
      {"edited by hand without the checksum line", Replaced(unsealed, "jew=1001", "jew=5000"), 286500, 5000, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    std::ofstream(dir / "coin.ini", std::ios::binary) << c.bytes;
    std::ofstream(dir / "coin.ini.bak", std::ios::binary) << backup;
    ::testing::internal::CaptureStderr();
    {
      GameWorld game(dir.path());
      Launch(game);
      EXPECT_EQ(gs.minemoney, c.minemoney);
      EXPECT_EQ(gs.jew, c.jew);
      EXPECT_EQ(gs.uplevel, 6);
      EXPECT_EQ(gs.tutorial, 77);
      // The settings room brings in the saver, which would be what overwrites the file and its
      // backup.
      game.Enter(kRoomSet);
      game.Frames(70);  // past two durability passes
      game.files.Sync();
    }
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(said.find("is damaged") != std::string::npos, c.damaged) << said;
    EXPECT_EQ(std::filesystem::exists(dir / "coin.ini.bad-1"), c.damaged);
    if (c.damaged) {
      EXPECT_EQ(FileText(dir / "coin.ini.bad-1"), c.bytes);
      EXPECT_EQ(FileText(dir / "coin.ini.bak"), backup) << "a damaged file replaced the backup";
    }
    const std::string now = FileText(dir / "coin.ini");
    // A damaged file is rewritten whole at once; a good one only once a value changes.
    EXPECT_EQ(rt::ReadSeal(now), c.damaged ? rt::Seal::kGood : rt::Seal::kNone);
    // The cast to int makes to_string give 286000 without decimals, as the file writes it.
    EXPECT_NE(now.find("minemoney=" + std::to_string(static_cast<int>(c.minemoney)) + "\n"), std::string::npos) << now;
  }
}

// Whatever an older file held, the saver leaves exactly the 36 keys in the table's order.
TEST(ProgressFile, TheSaverWritesExactlyItsKeysInOrder) {
  TempDir dir;
  // The old file has a foreign section, unknown keys and a value that is no number, and it lacks
  // most of the saved keys.
  std::ofstream(dir / "coin.ini") << "[old]\nx=1\n[data]\nforeign=3\ntutorial=77\njew=5\nleftover=abc\n";
  GameWorld game(dir.path());
  Launch(game);
  game.world.EnterRoomNow(kRoomSet);
  game.Frames(1);
  game.files.Sync();
  std::ifstream in(dir / "coin.ini");
  std::string line;
  std::vector<std::string> keys;
  ASSERT_TRUE(std::getline(in, line));
  EXPECT_EQ(line, "[data]");
  while (std::getline(in, line) && !line.starts_with("; checksum ")) keys.push_back(line.substr(0, line.find('=')));
  std::vector<std::string> expected;
  for (const NumberField& key : ProgressKeys()) expected.emplace_back(key.name);
  EXPECT_EQ(keys, expected);
  EXPECT_FALSE(std::getline(in, line)) << "the checksum line closes the file: " << line;
  EXPECT_EQ(gs.jew, 5);
  EXPECT_EQ(gs.tutorial, 77);
}

// The same through the real program: one run plays and quits, the next starts from what it saved.
TEST(ProgressFile, TheProgramRestartsFromItsSave) {
  TempDir dir;
  const auto run = [&](const std::string& script) {
    const GameRun r = RunGame(script, dir / "save");
    EXPECT_EQ(r.status, 0) << r.err;
    return r.out;
  };
  // The last single frame matters: the saver has to run once after the set commands, or the new
  // values would not reach the file.
  const std::string first = run("dump state\nframes 80\ngoto set\nframes 1\nset jew 42\nset uplevel 7\n"
                                "set tutorial 77\nset manysecond 3\nset minehpachive 2\nframes 1\n");
  EXPECT_NE(first.find("\"jew\":100,"), std::string::npos) << first;
  const std::string second = run("frames 1\ndump state\n");
  EXPECT_NE(second.find("\"jew\":42,"), std::string::npos) << second;
  EXPECT_NE(second.find("\"uplevel\":7,"), std::string::npos);
  EXPECT_NE(second.find("\"tutorial\":77,"), std::string::npos);
  // The first run set these last two to 3 and 2, so seeing 59 and 0 shows they were not carried
  // over.
  EXPECT_NE(second.find("\"manysecond\":59,"), std::string::npos);
  EXPECT_NE(second.find("\"minehpachive\":0,"), std::string::npos);
}

TEST(FullReset, GivesANewStartAndKeepsEverythingItDoesNotName) {
  GameWorld game;
  game.world.EnterRoomNow(kRoomSet);
  const auto fields = NumberFields();
  // Numbers from 1000 up differ from field to field and from every reset value, so both a field
  // left alone and a field wrongly reset can be seen.
  for (std::size_t i = 0; i < fields.size(); ++i) gs.*fields[i].member = 1000 + static_cast<double>(i);
  const GameState before = gs;
  const rt::KindId frogs[] = {kind::ob_frog,  kind::ob_frog2, kind::ob_frog3, kind::ob_frog4,
                              kind::ob_frog5, kind::ob_frog6, kind::ob_frog7};
  // Two of each kind, so removing only the first instance would not pass.
  for (rt::KindId k : frogs) {
    game.world.Create(k, 60, 300);
    game.world.Create(k, 120, 300);
  }
  game.world.Create(kind::ob_flyz, 800, 300);
  game.world.Create(kind::ob_bossmushroom, 700, 300);
  game.world.Create(kind::ob_jewjew, 500, 300);
  // Empties the list of sounds collected so far, so the final check covers the reset alone.
  game.Sounds();

  game.PressOn(kind::object195);
  game.Frames(1);

  // The reset leaves 3 jewels, not the 100 of a first launch. Fields absent from this map must
  // keep their earlier value.
  const std::map<std::string_view, double> reset = {
      {"frogmoney", 0}, {"minemoney", 0}, {"honor", 0},       {"axeindex", 0},      {"mineindex", 0},
      {"leaf", 0},      {"uplevel", 0},   {"levelupboss", 0}, {"uparrow", 0},       {"upstone", 0},
      {"uparrownumber", 2}, {"jew", 3},   {"hpmine", 300},    {"tutorial", 0},
  };
  for (const NumberField& f : fields) {
    const auto it = reset.find(f.name);
    EXPECT_EQ(gs.*f.member, it != reset.end() ? it->second : before.*f.member) << f.name;
  }
  for (rt::KindId k : frogs) EXPECT_EQ(game.world.Count(k), 0) << game.world.KindName(k);
  EXPECT_EQ(game.world.Count(kind::ob_flyz), 1);
  EXPECT_EQ(game.world.Count(kind::ob_bossmushroom), 1);
  EXPECT_EQ(game.world.Count(kind::ob_jewjew), 1);
  EXPECT_TRUE(game.Sounds().empty());
}

}  // namespace
}  // namespace frog
