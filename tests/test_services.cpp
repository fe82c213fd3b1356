// Advertising and the leaderboard: o_control's calls and cadence, its answers, the ranking page's
// buttons, the trophy, the desktop stand-ins (a video pays once, the leaderboard file) and the driver.
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "game_world.h"
#include "services/desktop_services.h"
#include "services/services.h"

namespace frog {
namespace {

using testing::GameTest;
using testing::GameWorld;
using testing::RunGame;
using testing::TempDir;

using Calls = std::vector<std::string>;  // "service op arg arg"

Calls Said(GameServices& services) {
  Calls out;
  for (const ServiceCall& c : services.TakeCalls()) {
    std::string line = std::string(c.service) + " " + c.op;
    for (double a : c.args) line += " " + std::to_string(static_cast<long long>(a));
    out.push_back(line);
  }
  return out;
}

double ValueOf(const rt::Instance& inst, const std::string& name) {
  rt::NamedValues values;
  inst.DumpValues(values);
  for (const auto& [key, value] : values) {
    if (key == name) return value;
  }
  throw std::logic_error("no value " + name);
}

class Services : public GameTest {
 protected:
  // The controller alone, in a quiet room, past its creation and its first due moment.
  rt::Instance& Controller() {
    Enter(kRoomSet);
    rt::Instance* control = world.Create(kind::o_control, 0, 0);
    control->persistent = true;  // as the title makes it
    Frames(1);
    Said(services);
    return *control;
  }
  void Answer(const char* type, double id, double loaded, double amount = 0) {
    scripted.AnswerAds({kAdsService, {{"type", type}}, {{"id", id}, {"loaded", loaded}, {"amount", amount}}});
    Frames(1);
  }
};

TEST_F(Services, TheControllerIsMadeOnceAtStartUpWithItsCallsInOrderAndGoesThroughEveryRoom) {
  Enter(kRoomTitle);
  Frames(75);
  EXPECT_TRUE(Said(services).empty());
  Frames(1);  // the logo goes in its 76th frame and makes the controller
  EXPECT_EQ(Said(services), (Calls{"ads initialise 0 0", "ads request_interstitial", "ads request_rewarded 0",
                                   "ads add_banner 0 1"}));
  Frames(1);  // the first due moment: nothing is ready, so one is asked for
  EXPECT_EQ(Said(services), Calls{"ads request_interstitial"});
  const rt::InstId id = First(kind::o_control)->id();
  for (frog::Room room : {kRoomKorea, kRoomGoogle, kRoomStore, kRoomKorea}) {
    Enter(room);
    Frames(1);
    ASSERT_EQ(Count(kind::o_control), 1);
    EXPECT_EQ(First(kind::o_control)->id(), id);
  }
  EXPECT_EQ(ValueOf(*First(kind::o_control), "interstitial"), 1);
  EXPECT_EQ(ValueOf(*First(kind::o_control), "rewarded_id"), 0);
}

// Every request answered 100 frames later: request, show, request at the due moments 5400 apart.
TEST_F(Services, TheInterstitialCadenceShowsAtEverySecondDueMomentInEveryRoom) {
  rt::Instance& control = Controller();
  const long long start = static_cast<long long>(world.frame());  // the first due moment
  std::vector<long long> requests, shows, answer_at = {start + 100};  // the first due moment's request
  for (long long f = start + 1; f <= start + 11000; ++f) {
    if (f == start + 3000) Enter(kRoomKorea);
    if (f == start + 8000) Enter(kRoomGoogle);
    if (!answer_at.empty() && answer_at.front() == f) {
      scripted.AnswerAds({kAdsService, {{"type", "interstitial_load"}}, {{"id", kOurAdsSender}, {"loaded", 1}}});
      answer_at.erase(answer_at.begin());
    }
    Frames(1);
    for (const std::string& c : Said(services)) {
      if (c == "ads request_interstitial") {
        requests.push_back(f);
        answer_at.push_back(f + 100);
      }
      if (c == "ads show_interstitial") shows.push_back(f);
    }
  }
  EXPECT_EQ(shows, (std::vector<long long>{start + 5400}));
  EXPECT_EQ(requests, (std::vector<long long>{start + 10800}));
  EXPECT_EQ(ValueOf(control, "interstitial_loaded"), 1);  // asked for at 10800, answered at 10900
}

TEST_F(Services, WithoutAnswersEveryDueMomentAsksAgainAndNoneShows) {
  Controller();
  Calls seen;
  for (int f = 0; f < 11000; ++f) {
    Frames(1);
    for (const std::string& c : Said(services)) seen.push_back(c);
  }
  EXPECT_EQ(seen, (Calls{"ads request_interstitial", "ads request_interstitial"}));
}

TEST_F(Services, OnlyOurSendersKnownAnswersCount) {
  struct Case {
    const char* type;
    double id, loaded, amount;
    double jewels;           // gained
    double interstitial_loaded;
    Calls calls;
  };
  const Case cases[] = {
      {"rewardedvideo_watched", 9817, 0, 5, 5, 0, {}},
      {"rewardedvideo_watched", 9818, 0, 5, 0, 0, {}},
      {"rewardedvideo_adclosed", 9817, 0, 0, 0, 0, {"ads request_rewarded 0"}},
      {"rewardedvideo_adclosed", 1, 0, 0, 0, 0, {}},
      {"banner_load", 9817, 1, 0, 0, 0, {"ads move_banner 0 0"}},
      {"banner_load", 9817, 0, 0, 0, 0, {}},
      {"banner_load", 9817, 2, 0, 0, 0, {}},
      {"interstitial_load", 9817, 1, 0, 0, 1, {}},
      {"interstitial_load", 9817, 0, 0, 0, 0, {}},
      {"interstitial_load", 42, 1, 0, 0, 0, {}},
      {"rewardedvideo_adloaded", 9817, 1, 0, 0, 0, {}},
      {"rewardedvideo_adopened", 9817, 1, 0, 0, 0, {}},
      {"rewardedvideo_failed", 9817, 1, 5, 0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " from " + std::to_string(c.id));
    world.RemoveAll(kind::o_control);
    Frames(1);
    gs.jew = 100;
    rt::Instance& control = Controller();
    Answer(c.type, c.id, c.loaded, c.amount);
    EXPECT_EQ(gs.jew, 100 + c.jewels);
    EXPECT_EQ(ValueOf(control, "interstitial_loaded"), c.interstitial_loaded);
    EXPECT_EQ(Said(services), c.calls);
  }
}

TEST_F(Services, OnePressOnTheVideoButtonAsksThreeTimesToShowAndToLoad) {
  Enter(kRoomGoogle);
  Frames(1);
  Said(services);
  PressOn(kind::ob_adgo);
  Frames(1);
  const Calls pair = {"ads show_rewarded", "ads request_rewarded 0"};
  Calls three;
  for (int i = 0; i < 3; ++i) three.insert(three.end(), pair.begin(), pair.end());
  EXPECT_EQ(Said(services), three);
  Frames(3);  // held: only the frame it went down in counts
  Release();
  Frames(1);
  EXPECT_TRUE(Said(services).empty());
  // The card itself only looks pressed and clicks.
  Sounds();
  PressOn(kind::o_rewardad);
  Frames(1);
  EXPECT_EQ(SoundCount("button"), 1);
  EXPECT_TRUE(Said(services).empty());
}

TEST_F(Services, TheRankingButtonNoticesBelowTheTopLevelLogsInAndThenPostsAndShows) {
  Enter(kRoomGoogle);
  gs.heroachive = 1234;
  Frames(1);
  EXPECT_EQ(TextsSaying("1234").size(), 1u);  // the play time on the card, the number posted
  Said(services);
  struct Case {
    double uplevel;
    bool logged_in;
    Calls calls;
    bool notice;
  };
  const Case cases[] = {
      {8, false, {}, true},
      {9, false, {"leaderboard login_status", "leaderboard login"}, false},
      {9, true, {"leaderboard login_status", "leaderboard post_score 0 1234", "leaderboard show_leaderboards"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.uplevel);
    world.RemoveAll(kind::ob_rankalarm);
    gs.uplevel = c.uplevel;
    if (c.logged_in) scripted.CompleteLogin();
    Frames(1);
    Tap(kind::ob_rankgo);
    EXPECT_EQ(Said(services), c.calls);
    EXPECT_EQ(Count(kind::ob_rankalarm), c.notice ? 1 : 0);
  }
}

TEST_F(Services, TheTrophyRefusesDuringAWaveAndOtherwiseOpensTheRankingPage) {
  Enter(kRoomKorea);
  Frames(1);
  gs.manying = 1;
  Sounds();
  Tap(kind::ob_trophy);
  EXPECT_EQ(Room(), "r_korea");
  EXPECT_EQ(Count(kind::ob_manyingalarm), 1);
  EXPECT_EQ(SoundCount("kill"), 0);
  gs.manying = 0;
  Tap(kind::ob_trophy);
  EXPECT_EQ(Room(), "google");
  EXPECT_EQ(SoundCount("kill"), 1);
}

// A world over the desktop stand-ins instead of the scripted services.
class DesktopServices : public GameTest {
 protected:
  DesktopServices() : desk(files), desk_services(desk) {
    desk_services.RecordCalls(true);
    world.SetServices(&desk_services);
  }
  void Wait() { Frames(DesktopStandIns::kAnswerFrames + 1); }
  DesktopStandIns desk;
  GameServices desk_services;
};

TEST_F(DesktopServices, AVideoWatchedToTheEndPaysOnceAndOneClosedEarlyPaysNothing) {
  Enter(kRoomGoogle);
  world.Create(kind::o_control, 0, 0)->persistent = true;
  Wait();
  ASSERT_TRUE(world.Exists(kind::ob_houseadbanner));  // the banner answered and moved to the top edge
  const double jewels = gs.jew;
  PressOn(kind::ob_adgo);
  Frames(2);
  ASSERT_EQ(Count(kind::ob_rewardvideo), 1);  // three show calls, one video
  ASSERT_EQ(world.Modal(), First(kind::ob_rewardvideo));
  Release();
  // Under the video the game gets no touch: another press on the button asks for nothing.
  Frames(1);
  Said(desk_services);
  PressOn(kind::ob_adgo);
  Frames(1);
  Release();
  Frames(1);
  EXPECT_TRUE(Said(desk_services).empty());
  Frames(200);
  EXPECT_EQ(gs.jew, jewels + 5);
  Press(810, 30);  // the close button
  Frames(2);
  Release();
  EXPECT_EQ(Count(kind::ob_rewardvideo), 0);
  EXPECT_EQ(Said(desk_services), Calls{"ads request_rewarded 0"});  // after the close, the next one
  Frames(200);
  EXPECT_EQ(gs.jew, jewels + 5);

  Wait();
  PressOn(kind::ob_adgo);
  Frames(2);
  Release();
  ASSERT_EQ(Count(kind::ob_rewardvideo), 1);
  Frames(60);
  Press(810, 30);
  Frames(2);
  Release();
  Frames(200);
  EXPECT_EQ(Count(kind::ob_rewardvideo), 0);
  EXPECT_EQ(gs.jew, jewels + 5);
}

// At the top rank the first press only logs in: the service's note says so at once, and again when the
// login is done, so the press is not a dead one; the next press posts.
TEST_F(DesktopServices, ALoginInProgressAndItsEndAreShown) {
  Enter(kRoomGoogle);
  gs.uplevel = 9;
  Frames(1);
  PressOn(kind::ob_rankgo);
  Frames(1);
  Release();
  Frames(1);
  ASSERT_EQ(Count(kind::ob_standinlogin), 1);
  EXPECT_EQ(First(kind::ob_standinlogin)->frame(), 0);  // logging in
  EXPECT_FALSE(desk.LoginStatus());
  Frames(DesktopStandIns::kLoginFrames);
  EXPECT_TRUE(desk.LoginStatus());
  ASSERT_EQ(Count(kind::ob_standinlogin), 1);
  EXPECT_EQ(First(kind::ob_standinlogin)->frame(), 1);  // logged in: press again
  Frames(3 * 30);
  EXPECT_EQ(Count(kind::ob_standinlogin), 0);
}

// The back key belongs to the screen over the game: it closes the screen (a video closed early pays
// nothing) and the room beneath stays as it was, its exit untouched.
TEST_F(DesktopServices, TheBackKeyClosesTheScreenOverTheGameAndNeverTheRoomBeneath) {
  Enter(kRoomGoogle);
  world.Create(kind::o_control, 0, 0)->persistent = true;
  Wait();
  const double jewels = gs.jew;
  PressOn(kind::ob_adgo);
  Frames(2);
  Release();
  ASSERT_EQ(Count(kind::ob_rewardvideo), 1);
  Frames(60);
  Said(desk_services);
  world.QueueBack();
  Frames(1);
  EXPECT_EQ(Count(kind::ob_rewardvideo), 0);
  EXPECT_EQ(Room(), "google");
  Frames(200);
  EXPECT_EQ(gs.jew, jewels);
  EXPECT_EQ(Said(desk_services), Calls{"ads request_rewarded 0"});

  desk.ShowLeaderboards();
  Frames(1);
  ASSERT_EQ(Count(kind::ob_leaderboard), 1);
  world.QueueBack();
  Frames(1);
  EXPECT_EQ(Count(kind::ob_leaderboard), 0);
  EXPECT_EQ(Room(), "google");
  world.QueueBack();  // with nothing over it, the key is the room's again
  Frames(1);
  EXPECT_EQ(Room(), "r_korea");
}

TEST(DesktopLeaderboard, ThePostedTimesAndTheLoginOutliveARestart) {
  TempDir dir;
  {
    GameWorld g(dir.path());
    DesktopStandIns desk(g.files);
    EXPECT_FALSE(desk.LoginStatus());  // logged out at first launch
    desk.Login();
    for (int i = 0; i < DesktopStandIns::kLoginFrames; ++i) desk.BeginFrame(g.world);
    EXPECT_TRUE(desk.LoginStatus());
    desk.PostScore(0, 900);
    desk.PostScore(0, 700);
  }
  GameWorld g(dir.path());
  const std::vector<BoardEntry> board = ReadBoard(g.files);
  ASSERT_EQ(board.size(), 2u);
  EXPECT_EQ(board[0].seconds, 700);
  EXPECT_EQ(board[1].seconds, 900);
  EXPECT_GT(board[0].date, 20200101);
  DesktopStandIns desk(g.files);
  EXPECT_TRUE(desk.LoginStatus());
  // The service's own screen lists them, fewest seconds first, and a tap closes it.
  GameServices services(desk);
  g.world.SetServices(&services);
  g.Enter(kRoomGoogle);
  desk.ShowLeaderboards();
  g.Frames(12);
  ASSERT_EQ(g.Count(kind::ob_leaderboard), 1);
  // Each row on its plates in the table: the time from x 276 at the first row, the next row 44 below.
  ASSERT_EQ(g.TextsSaying("11분 40초").size(), 1u);
  ASSERT_EQ(g.TextsSaying("15분 0초").size(), 1u);
  EXPECT_EQ(g.TextsSaying("11분 40초")[0].x, 276);
  EXPECT_EQ(g.TextsSaying("11분 40초")[0].y, 114);
  EXPECT_EQ(g.TextsSaying("15분 0초")[0].y, 158);
  EXPECT_TRUE(g.TextsSaying("명예의 전당").empty());  // the title is the picture's, written once
  g.Press(100, 100);
  g.Frames(1);
  EXPECT_EQ(g.Count(kind::ob_leaderboard), 0);
}

TEST(ServicesDriver, AnswersArriveInTheNextFrameAndEveryCallIsDumpedOnce) {
  TempDir dir;
  const testing::GameRun r = RunGame(
      "frames 76\n"
      "dump calls\n"
      "answer ads {\"id\":9817,\"type\":\"rewardedvideo_watched\",\"amount\":5}\n"
      "answer ads {\"id\":1,\"type\":\"rewardedvideo_watched\",\"amount\":5}\n"
      "answer ads   {\"id\": 9817, \"type\": \"banner_load\", \"loaded\": 1}  \n"
      "answer leaderboard login\n"
      "frames 1\n"
      "dump calls\n"
      "dump calls\n",
      dir / "run");
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<nlohmann::ordered_json> dumps;
  for (size_t at = 0, end; (end = r.out.find('\n', at)) != std::string::npos; at = end + 1) {
    dumps.push_back(nlohmann::ordered_json::parse(r.out.substr(at, end - at)));
  }
  ASSERT_EQ(dumps.size(), 3u);
  EXPECT_EQ(dumps[0]["frame"], 76);
  EXPECT_EQ(dumps[0]["calls"].dump(),
            R"([{"service":"ads","op":"initialise","args":[0,0]},{"service":"ads","op":"request_interstitial","args":[]},)"
            R"({"service":"ads","op":"request_rewarded","args":[0]},{"service":"ads","op":"add_banner","args":[0,1]}])");
  EXPECT_EQ(dumps[1]["calls"].dump(),
            R"([{"service":"ads","op":"move_banner","args":[0,0]},{"service":"ads","op":"request_interstitial","args":[]}])");
  EXPECT_EQ(dumps[2]["calls"].dump(), "[]");
}

// `--services desktop`: a script meets the stand-ins a player meets. They answer by themselves (an `answer`
// is taken and does nothing), their screens are what a screenshot shows, and `back` closes the one open.
TEST(ServicesDriver, AScriptRunOverTheDesktopStandInsSeesTheirScreens) {
  TempDir dir;
  std::filesystem::create_directories(dir / "run");
  const std::string script = dir / "run.script", shot = dir / "video.png";
  std::ofstream(script) << "frames 100\n"
                           "answer leaderboard login\n"
                           "goto google\n"
                           "frames 60\n"
                           "dump instances ob_houseadbanner\n"
                           "press ob_adgo\nframes 1\nrelease\nframes 31\n"
                           "dump texts\n"
                           "screenshot " + shot + "\n"
                           "back\nframes 1\n"
                           "dump instances ob_rewardvideo\n"
                           "dump state\n";
  const testing::GameRun r = testing::RunCommand(
      std::string("'") + FROGMINE_EXE + "' --headless --services desktop --save-dir '" + (dir / "run") +
          "' --script '" + script + "'",
      dir / "err");
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<nlohmann::json> dumps;
  for (size_t at = 0, end; (end = r.out.find('\n', at)) != std::string::npos; at = end + 1) {
    dumps.push_back(nlohmann::json::parse(r.out.substr(at, end - at)));
  }
  ASSERT_EQ(dumps.size(), 4u);
  ASSERT_EQ(dumps[0]["instances"].size(), 1u);
  EXPECT_EQ(dumps[0]["instances"][0]["x"], 320);  // the 320 px banner in the middle of the top edge
  EXPECT_EQ(dumps[0]["instances"][0]["y"], 0);
  bool countdown = false;
  for (const auto& t : dumps[1]["texts"]) countdown |= t["text"] == "4" && t["font"] == "f_manychoice";
  EXPECT_TRUE(countdown) << dumps[1].dump();
  EXPECT_TRUE(std::filesystem::file_size(shot) > 0);
  EXPECT_TRUE(dumps[2]["instances"].empty());  // closed by the back key, early: no jewels
  EXPECT_EQ(dumps[3]["room"], "google");
  EXPECT_EQ(dumps[3]["state"]["jew"], 100);
}

TEST(ServicesDriver, AMalformedAnswerStopsTheScriptBeforeItRuns) {
  TempDir dir;
  for (const char* line : {"answer ads {\"id\":9817", "answer ads {\"type\":\"banner_load\"}",
                           "answer ads {\"id\":\"9817\",\"type\":\"banner_load\"}", "answer ads [1]",
                           "answer leaderboard logout", "answer shop {}", "answer ads"}) {
    SCOPED_TRACE(line);
    const testing::GameRun r = RunGame(std::string("frames 1\ndump state\n") + line + "\n", dir / "bad");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("line 3: "), std::string::npos) << r.err;
  }
}

}  // namespace
}  // namespace frog
