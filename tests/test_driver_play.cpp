// The game played from outside, through the driver: rewards that pay once, rhythms that hold, and what a
// hostile or odd value can and cannot make of the field.
#include <gtest/gtest.h>

#include <cstdlib>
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

}  // namespace
}  // namespace frog
