// The desktop's stand-ins for the phone's advertising and leaderboard services: the same answers a
// real service gives, a few frames later, with our own banner, card, video and leaderboard screens.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/file_store.h"
#include "services/services.h"

namespace frog {

// One posted play time and the day it was posted (yyyymmdd).
struct BoardEntry {
  double seconds;
  double date;
};

inline constexpr const char* kBoardFile = "leaderboard.ini";
inline constexpr int kBoardKept = 10;

// The leaderboard file: the best play times, fewest seconds first, and whether the player is logged in.
std::vector<BoardEntry> ReadBoard(rt::FileStore& files);
bool ReadLoggedIn(rt::FileStore& files);
// Keeps `entry` among the best, written through the crash-safe store.
void PostToBoard(rt::FileStore& files, BoardEntry entry);
void WriteLoggedIn(rt::FileStore& files, bool logged_in);

class DesktopStandIns final : public ServiceBackend {
 public:
  // The leaderboard keeps its file in `files`, the save folder's store. Its entries carry the day they were
  // posted: `fixed_day` (yyyymmdd) when given, so a scripted run writes the same file on any day.
  explicit DesktopStandIns(rt::FileStore& files, double fixed_day = 0);

  void Initialise(double, double) override {}
  void RequestInterstitial() override;
  void ShowInterstitial() override;
  void RequestRewarded(double rewarded_id) override;
  void ShowRewarded() override;
  void AddBanner(double banner_id, double size_type) override;
  void MoveBanner(double x, double y) override;
  bool LoginStatus() override { return logged_in_; }
  void Login() override;
  void PostScore(double leaderboard_id, double score) override;
  void ShowLeaderboards() override { open_board_ = true; }
  void BeginFrame(rt::World& world) override;

  static constexpr int kAnswerFrames = 40;  // a service's answer takes a moment
  static constexpr int kLoginFrames = 20;

 private:
  enum class Unit { kBanner, kInterstitial, kVideo, kLogin };
  struct Due {
    std::uint64_t at;
    Unit unit;
  };
  void Later(int frames, Unit unit) { due_.push_back({now_ + static_cast<std::uint64_t>(frames), unit}); }
  void Arrive(rt::World& world, Unit unit);
  void OpenScreens(rt::World& world);

  rt::FileStore& files_;
  double fixed_day_;
  std::uint64_t now_ = 0;  // frames since the game began
  std::vector<Due> due_;
  bool interstitial_loading_ = false, interstitial_ready_ = false;
  bool video_loading_ = false, video_ready_ = false;
  bool login_pending_ = false, logged_in_ = false, show_login_ = false;
  bool open_card_ = false, open_video_ = false, open_board_ = false;
  bool banner_shown_ = false;
  double banner_x_ = 0, banner_y_ = 0;
};

// The login note of the stand-ins: made while a login runs (frame 0), turned to say it is done.
inline constexpr double kLoginNoteX = 220, kLoginNoteY = 54;
void ShowLoginDone(rt::World& world);

// An answer of the advertising service from our own sender.
rt::ServiceAnswer AdsAnswer(const char* type, double loaded = 0, double amount = 0);

}  // namespace frog
