// The game played from outside, through the driver: rewards that pay once, rhythms that hold, and what a
// hostile or odd value can and cannot make of the field.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "game_world.h"

namespace frog {
namespace {

using testing::GameRun;
using testing::RunGame;
using testing::TempDir;

// The number after "name": in a line of a dump; NaN when it is not there.
double NumberIn(const std::string& line, const std::string& name) {
  const std::string key = "\"" + name + "\":";
  const std::size_t at = line.find(key);
  if (at == std::string::npos) return std::nan("");
  return std::strtod(line.c_str() + at + key.size(), nullptr);
}

std::vector<std::string> Lines(const std::string& out) {
  std::vector<std::string> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// One value of the state after each `dump state` of the script.
std::vector<double> StateValues(const GameRun& run, const std::string& name) {
  std::vector<double> out;
  for (const std::string& line : Lines(run.out)) {
    if (line.find("\"state\":") != std::string::npos) out.push_back(NumberIn(line, name));
  }
  return out;
}

// How many times `what` appears in the output's line `n`.
int Occurrences(const std::string& line, const std::string& what) {
  int n = 0;
  for (std::size_t at = line.find(what); at != std::string::npos; at = line.find(what, at + 1)) ++n;
  return n;
}

void WriteFile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// A kind's snapshot file holding instances at these places.
std::string Snapshot(const std::string& kind, const std::vector<std::pair<double, double>>& places) {
  std::ostringstream s;
  s.precision(17);
  s << "[inst_num]\nob_" << kind << "_num=" << places.size() << "\n[position]\n";
  for (std::size_t i = 0; i < places.size(); ++i) {
    s << "x" << i << "=" << places[i].first << "\ny" << i << "=" << places[i].second << "\n";
  }
  return s.str();
}

// Five sleep items fall by frame 3060 and stay; from then the frogs croak at every leaf, and the song
// counts a second every second.
TEST(DriverPlay, FrogSongGrowsOnceASecondWhileSleepItemsLie) {
  TempDir dir;
  const GameRun r = RunGame(
      "set tutorial 77\nset frogsinglevel 1\nset frogsing 0\ngoto r_korea\nframes 3100\n"
      "dump instances ob_frogsleep\ndump state\nframes 1800\ndump state\n",
      dir / "save", 7);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Occurrences(Lines(r.out)[0], "\"kind\":\"ob_frogsleep\""), 5);
  const std::vector<double> song = StateValues(r, "frogsing");
  ASSERT_EQ(song.size(), 2u);
  EXPECT_EQ(song[1] - song[0], 60);
}

// A token carried into the settings or the ranking page flies out of sight there, unpaid; the field
// brings it back and it pays at its icon, once, however often the trip is made.
TEST(DriverPlay, BossTokensPayOnceAtTheirIconsAfterTripsToTheSettingsAndTheRankingPage) {
  for (const char* room : {"set", "google"}) {
    SCOPED_TRACE(room);
    TempDir dir;
    const std::string save = dir / "save";
    std::filesystem::create_directories(save);
    WriteFile(save + "/boss_killhonor.ini", Snapshot("boss_killhonor", {{600, 200}}));
    WriteFile(save + "/bosskillmineral.ini", Snapshot("bosskillmineral", {{500, 200}}));
    const std::string trip = std::string("goto ") + room + "\nframes 120\ndump state\ngoto r_korea\nframes 120\ndump state\n";
    const GameRun r = RunGame("set tutorial 77\ngoto r_korea\nframes 1\n" + trip + trip +
                                  "dump instances ob_boss_killhonor ob_bosskillmineral\n",
                              save, 7);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(StateValues(r, "honor"), (std::vector<double>{0, 10, 10, 10}));
    EXPECT_EQ(StateValues(r, "minemoney"), (std::vector<double>{0, 1000, 1000, 1000}));
    EXPECT_NE(Lines(r.out).back().find("\"instances\":[]"), std::string::npos) << Lines(r.out).back();
  }
}

// One field jewel is one jewel: tapped on the trade screen it is gone from its file too, so five trips
// with it give one; under the page of the settings or the ranking page a tap does not reach it.
TEST(DriverPlay, OneFieldJewelIsWorthOneJewelWhereverItIsTapped) {
  const std::string tap = "press 470 220\nframes 1\nrelease\nframes 1\n";  // the jewel at (450, 200) is 40 wide
  std::string trips, pages;
  for (int i = 0; i < 5; ++i) trips += "goto trade\nframes 2\n" + tap + "goto r_korea\nframes 2\ndump state\n";
  for (const char* room : {"set", "google"}) pages += std::string("goto ") + room + "\nframes 2\n" + tap + "dump state\n";
  const struct {
    const char* name;
    std::string script;
    std::vector<double> jew;
  } cases[] = {
      {"five trips to the trade screen", trips, {101, 101, 101, 101, 101}},
      {"the pages, then the field", pages + "goto r_korea\nframes 2\n" + tap + "dump state\n" + trips,
       {100, 100, 101, 101, 101, 101, 101, 101}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string save = dir / "save";
    std::filesystem::create_directories(save);
    WriteFile(save + "/jewjew.ini", Snapshot("jewjew", {{450, 200}}));
    const GameRun r = RunGame("set tutorial 77\ngoto r_korea\nframes 1\n" + c.script, save, 7);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(StateValues(r, "jew"), c.jew);
  }
}

// A wizard at the mine strikes once a pass of its attack, 16 frames at half a frame a frame: 32 frames
// between strikes, 65 each. Arrows hurt it and show its hurt look for a moment; the rhythm stays.
TEST(DriverPlay, ArrowsDoNotSilenceABossAtTheMine) {
  const auto damage = [](int arrows_every) {
    TempDir dir;
    const std::string save = dir / "save";
    std::filesystem::create_directories(save);
    WriteFile(save + "/wizard.ini", Snapshot("wizard", {{400, 420}}));  // in the mine's box
    std::string script = "set tutorial 77\nset uplevel 4\nset hpmine 100000\ngoto r_korea\nframes 1\ndump state\n";
    if (arrows_every == 0) {
      script += "frames 300\n";
    } else {
      for (int f = 0; f < 300; f += arrows_every) {
        script += "press ob_skillgo\nframes 1\nrelease\nframes " + std::to_string(arrows_every - 1) + "\n";
      }
    }
    const GameRun r = RunGame(script + "dump state\ndump instances ob_wizard\n", save, 7);
    EXPECT_EQ(r.status, 0) << r.err;
    const std::vector<double> mine = StateValues(r, "hpmine");
    const std::string wizard = Lines(r.out).back();
    EXPECT_LT(NumberIn(wizard, "health1"), arrows_every == 0 ? 1301 : 1300 - 300 / arrows_every) << "every volley hit";
    return mine.size() == 2 ? mine[0] - mine[1] : -1;
  };
  const double without = damage(0);
  EXPECT_GE(without, 9 * 65);
  EXPECT_LE(without, 10 * 65);
  for (int every : {4, 8, 20}) EXPECT_EQ(damage(every), without) << "arrows every " << every << " frames";
}

// A level outside the table (a damaged save can hold any number) has no boss and no price: the boss
// choice summons nothing, like the wave at such a level, and the ghost does nothing. Level 3 is the check.
TEST(DriverPlay, LevelsOutsideTheTableSummonNothingAndTheGhostDoesNothing) {
  const std::string tap_on = "frames 1\nrelease\nframes 2\n";
  for (const char* level : {"10", "-1", "2.5", "3"}) {
    SCOPED_TRACE(level);
    const bool in_table = std::string(level) == "3";
    TempDir dir;
    const GameRun r = RunGame(std::string("set tutorial 77\nset uplevel ") + level + "\ngoto r_korea\nframes 2\n" +
                                  "press ob_adventure\n" + tap_on + "press ob_bosschoice\n" + tap_on +
                                  "dump instances ob_anyboss ob_startback\n"
                                  "set honor 100000\nset levelupboss 20\ngoto trade\nframes 2\npress ob_ghost\n" + tap_on +
                                  "dump instances ob_levelupsys ob_levelupbossalarm ob_leveluphonoralarm\ndump state\n",
                              dir / "save", 7);
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 3u) << r.out;
    EXPECT_EQ(Occurrences(lines[0], "\"kind\":\"ob_reptile\""), in_table ? 2 : 0) << lines[0];
    EXPECT_EQ(Occurrences(lines[0], "\"kind\":"), in_table ? 4 : 0) << "the bosses and a start flash with each";
    EXPECT_EQ(Occurrences(lines[1], "\"kind\":\"ob_levelupsys\""), in_table ? 1 : 0) << lines[1];
    EXPECT_EQ(Occurrences(lines[1], "\"kind\":"), in_table ? 1 : 0) << "no notice either";
    EXPECT_EQ(NumberIn(lines[2], "uplevel"), in_table ? 4 : std::stod(level));
    EXPECT_EQ(NumberIn(lines[2], "honor"), in_table ? 100000 - 1300 : 100000);
  }
}

// A coordinate of 1e308 is a finite number, but one step from it overflows: the field holds what a file
// gives within 10,000 either way, so the monster walks, stays finite and is saved as a number.
TEST(DriverPlay, HostileCoordinatesAreHeldToAFiniteRange) {
  TempDir dir;
  const std::string save = dir / "save";
  std::filesystem::create_directories(save);
  WriteFile(save + "/flyz.ini", Snapshot("flyz", {{1e308, 1e308}, {-1e308, -1e308}}));
  WriteFile(save + "/jewjew.ini", Snapshot("jewjew", {{1e308, -1e308}}));
  const GameRun r = RunGame("set tutorial 77\ngoto r_korea\nframes 30\ndump instances ob_flyz ob_jewjew\n", save, 7);
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string line = Lines(r.out).at(0);
  EXPECT_EQ(line.find("null"), std::string::npos) << line;
  EXPECT_EQ(Occurrences(line, "\"kind\":"), 3) << line;
  for (std::size_t at = line.find("\"x\":"); at != std::string::npos; at = line.find("\"x\":", at + 1)) {
    const double x = NumberIn(line.substr(at), "x"), y = NumberIn(line.substr(at), "y");
    EXPECT_LE(std::abs(x), 10000 + 30 * 2.5) << line.substr(at, 60);
    EXPECT_LE(std::abs(y), 10000 + 30 * 2.5) << line.substr(at, 60);
  }
  for (const char* file : {"/flyz.ini", "/jewjew.ini"}) {
    std::ifstream in(save + file);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(text.find("inf"), std::string::npos) << text;
    EXPECT_EQ(text.find("nan"), std::string::npos) << text;
  }
}

}  // namespace
}  // namespace frog
