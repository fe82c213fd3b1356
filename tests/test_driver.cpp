// The game binary driven by scripts: exit status on bad scripts, and byte-for-byte replays.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "game_world.h"

namespace frog {
namespace {

using testing::GameRun;
using testing::RunGame;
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

}  // namespace
}  // namespace frog
