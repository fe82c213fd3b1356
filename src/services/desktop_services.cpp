// The desktop stand-ins: answers after a moment, one rewarded video loaded at a time, the leaderboard file.
#include "services/desktop_services.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "common/kinds.h"

namespace frog {

namespace {

constexpr const char* kScores = "scores";
constexpr const char* kPlayer = "player";

// Packs the UTC day into one number whose order is the calendar's: 7 March 2024 gives 2024 * 10000
// + 3 * 100 + 7 = 20240307.
double Today() {
  const auto days = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
  const std::chrono::year_month_day ymd{days};
  return static_cast<int>(ymd.year()) * 10000.0 + static_cast<unsigned>(ymd.month()) * 100.0 +
         static_cast<unsigned>(ymd.day());
}

// The sort is stable and the new entry goes in last, so among equal times the earlier one stays
// ahead. On a full board of ten, a time that only equals the tenth lands eleventh and is cut.
void Keep(std::vector<BoardEntry>& board, BoardEntry entry) {
  board.push_back(entry);
  std::stable_sort(board.begin(), board.end(),
                   [](const BoardEntry& a, const BoardEntry& b) { return a.seconds < b.seconds; });
  if (board.size() > static_cast<size_t>(kBoardKept)) board.resize(kBoardKept);
}

// Scores and login state are written together, so a caller that changes one must read the other
// first and pass it back, or it is lost.
void WriteBoard(rt::FileStore& files, const std::vector<BoardEntry>& board, bool logged_in) {
  rt::IniFile f = files.OpenFresh(kBoardFile);
  f.Write(kPlayer, "login", logged_in ? 1 : 0);
  f.Write(kScores, "count", static_cast<double>(board.size()));
  for (size_t i = 0; i < board.size(); ++i) {
    f.Write(kScores, "seconds" + std::to_string(i), board[i].seconds);
    f.Write(kScores, "date" + std::to_string(i), board[i].date);
  }
  f.Close();
}

}  // namespace

std::vector<BoardEntry> ReadBoard(rt::FileStore& files) {
  rt::IniFile f = files.Open(kBoardFile);
  // The clamp bounds the loop whatever count the file holds; a missing count reads as an empty
  // board.
  const double count = std::clamp(f.Read(kScores, "count", 0), 0.0, static_cast<double>(kBoardKept));
  std::vector<BoardEntry> board;
  for (int i = 0; i < static_cast<int>(count); ++i) {
    const double seconds = f.Read(kScores, "seconds" + std::to_string(i), -1);
    // An entry without a time reads as -1 and is skipped. Keep sorts again, so the file's own
    // order does not matter.
    if (seconds >= 0) Keep(board, {seconds, f.Read(kScores, "date" + std::to_string(i), 0)});
  }
  f.Close();
  return board;
}

bool ReadLoggedIn(rt::FileStore& files) {
  rt::IniFile f = files.Open(kBoardFile);
  const bool in = f.Read(kPlayer, "login", 0) == 1;
  f.Close();
  return in;
}

void PostToBoard(rt::FileStore& files, BoardEntry entry) {
  std::vector<BoardEntry> board = ReadBoard(files);
  Keep(board, entry);
  WriteBoard(files, board, ReadLoggedIn(files));
}

void WriteLoggedIn(rt::FileStore& files, bool logged_in) { WriteBoard(files, ReadBoard(files), logged_in); }

rt::ServiceAnswer AdsAnswer(const char* type, double loaded, double amount) {
  return {kAdsService, {{"type", type}}, {{"id", kOurAdsSender}, {"loaded", loaded}, {"amount", amount}}};
}

DesktopStandIns::DesktopStandIns(rt::FileStore& files, double fixed_day)
    : files_(files), fixed_day_(fixed_day), logged_in_(ReadLoggedIn(files)) {}

void DesktopStandIns::RequestInterstitial() {
  // AdControl asks on creation and again on its first step; this check folds both into one load
  // and one answer.
  if (interstitial_loading_ || interstitial_ready_) return;
  interstitial_loading_ = true;
  Later(kAnswerFrames, Unit::kInterstitial);
}

void DesktopStandIns::ShowInterstitial() {
  if (!interstitial_ready_) return;
  interstitial_ready_ = false;
  open_card_ = true;
}

// One video is loaded at a time: asking again while one loads or waits changes nothing.
void DesktopStandIns::RequestRewarded(double) {
  // In AdGo's three rounds, the first show uses up the ready video and the request after it starts
  // a load; the later rounds then find nothing ready and a load already running.
  if (video_loading_ || video_ready_) return;
  video_loading_ = true;
  Later(kAnswerFrames, Unit::kVideo);
}

// Without a loaded video the request is ignored, so three quick requests play one video at most.
void DesktopStandIns::ShowRewarded() {
  if (!video_ready_) return;
  video_ready_ = false;
  open_video_ = true;
}

void DesktopStandIns::AddBanner(double, double) { Later(kAnswerFrames, Unit::kBanner); }

// The banner first appears through this call, which AdControl makes on the "banner_load" answer.
// The position is read only when OpenScreens creates a banner, so a later call does not shift one
// already standing.
void DesktopStandIns::MoveBanner(double x, double y) {
  banner_x_ = x;
  banner_y_ = y;
  banner_shown_ = true;
}

void DesktopStandIns::Login() {
  if (logged_in_ || login_pending_) return;
  login_pending_ = true;
  show_login_ = true;
  Later(kLoginFrames, Unit::kLogin);
}

void DesktopStandIns::PostScore(double, double score) {
  PostToBoard(files_, {score, fixed_day_ > 0 ? fixed_day_ : Today()});
}

void DesktopStandIns::Arrive(rt::World& world, Unit unit) {
  switch (unit) {
    case Unit::kBanner:
      world.PostAnswer(AdsAnswer("banner_load", 1));
      break;
    case Unit::kInterstitial:
      interstitial_loading_ = false;
      interstitial_ready_ = true;
      world.PostAnswer(AdsAnswer("interstitial_load", 1));
      break;
    case Unit::kVideo:
      video_loading_ = false;
      video_ready_ = true;
      world.PostAnswer(AdsAnswer("rewardedvideo_adloaded", 1));
      break;
    case Unit::kLogin:
      login_pending_ = false;
      logged_in_ = true;
      WriteLoggedIn(files_, true);
      ShowLoginDone(world);
      break;
  }
}

// One screen of ours at a time: a card due while a video plays waits until it is closed.
void DesktopStandIns::OpenScreens(rt::World& world) {
  if (banner_shown_ && !world.Exists(kind::ob_houseadbanner)) {
    world.Create(kind::ob_houseadbanner, banner_x_, banner_y_)->persistent = true;
  }
  if (show_login_) {
    show_login_ = false;
    if (!world.Exists(kind::ob_standinlogin)) world.Create(kind::ob_standinlogin, kLoginNoteX, kLoginNoteY);
  }
  // The banner and login note above open even under a modal screen. The flags below stay set while
  // one lives, so a waiting screen is delayed, not dropped.
  if (world.Modal()) return;
  rt::Instance* opened = nullptr;
  // One screen opens per call, in the order video, leaderboard, card.
  if (open_video_) {
    open_video_ = false;
    opened = world.Create(kind::ob_rewardvideo, 0, 0);
    world.PostAnswer(AdsAnswer("rewardedvideo_adopened"));
  } else if (open_board_) {
    open_board_ = false;
    opened = world.Create(kind::ob_leaderboard, 0, 0);
  } else if (open_card_) {
    open_card_ = false;
    opened = world.Create(kind::ob_interstitial, 0, 0);
  }
  if (!opened) return;
  opened->persistent = true;
  world.SetModal(*opened);
}

// Time advances before the check, so an answer asked for at frame 100 with a delay of 40 arrives
// when now_ reaches 140. Due entries leave due_ before Arrive handles them, so the list is not
// being walked while answers take effect.
void DesktopStandIns::BeginFrame(rt::World& world) {
  ++now_;
  std::vector<Due> due;
  std::erase_if(due_, [&](const Due& d) {
    if (d.at > now_) return false;
    due.push_back(d);
    return true;
  });
  for (const Due& d : due) Arrive(world, d.unit);
  OpenScreens(world);
}

}  // namespace frog
