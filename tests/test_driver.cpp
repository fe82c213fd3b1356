// The game binary driven by scripts: exit status on bad scripts, and byte-for-byte replays.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Outcome {
  int status;
  std::string out;
};

class DriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/frogmine-driver-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Runs the game headless on a script; stdout is captured, stderr goes to a file beside it.
  Outcome Play(const std::string& script, const std::string& save, const std::string& seed = "7") {
    const fs::path file = dir_ / "script.txt";
    std::ofstream(file) << script;
    fs::create_directories(dir_ / save);
    const std::string cmd = std::string(FROGMINE_EXE) + " --headless --seed " + seed + " --save-dir " +
                            (dir_ / save).string() + " --script " + file.string() + " 2>" +
                            (dir_ / "stderr.txt").string();
    Outcome r{-1, ""};
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
    const int raw = pclose(p);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
  }
  std::string Stderr() {
    std::ifstream in(dir_ / "stderr.txt");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  fs::path dir_;
};

TEST_F(DriverTest, BadScriptStopsBeforeRunningAndNamesTheLine) {
  const Outcome r = Play("frames 10\ndump state\nfrobnicate 3\n", "a");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");  // nothing ran: not even the first dump
  EXPECT_NE(Stderr().find("line 3: unknown command 'frobnicate'"), std::string::npos) << Stderr();
}

TEST_F(DriverTest, SameSeedAndScriptReplayByteForByte) {
  const std::string script =
      "frames 120\npress 480 300\nrelease\nframes 90\ngoto r_korea\npress ob_mine\nframes 45\nmove 100 100\n"
      "release\nframes 30\ndump state\ndump instances\ndump texts\ndump sounds\n";
  const Outcome first = Play(script, "one");
  const Outcome second = Play(script, "two");
  ASSERT_EQ(first.status, 0) << Stderr();
  EXPECT_EQ(first.out, second.out);
  EXPECT_NE(first.out.find("\"room\":\"r_korea\""), std::string::npos);
  // Four dumps, one JSON object a line, nothing else on stdout.
  EXPECT_EQ(std::count(first.out.begin(), first.out.end(), '\n'), 4);
}

TEST_F(DriverTest, HostileSavesStartTheGameAtItsFallbacks) {
  const std::string huge_line = "[data]\njew=" + std::string(1 << 20, '9') + "\n";
  const std::string cases[] = {
      std::string("\0\x01\xff\xfe binary", 12),
      huge_line,
      "\xef\xbb\xbf[data]\r\njew=12abc\r\nhonor=nan\r\nleaf=1e309\r\nminemoney=inf\r\n",
  };
  int n = 0;
  for (const std::string& bytes : cases) {
    const std::string save = "hostile" + std::to_string(n++);
    fs::create_directories(dir_ / save);
    std::ofstream(dir_ / save / "coin.ini", std::ios::binary) << bytes;
    const Outcome r = Play("frames 200\ngoto r_korea\nframes 5\ndump state\n", save);
    ASSERT_EQ(r.status, 0) << Stderr();
    EXPECT_NE(r.out.find("\"minemoney\":0,\"frogmoney\":0,\"jew\":100,\"honor\":0,\"leaf\":0,"), std::string::npos)
        << r.out;
  }
}

}  // namespace
