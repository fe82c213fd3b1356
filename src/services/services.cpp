// The recording fronts of the two services, the build's settings, and the do-nothing services of a
// world that was made without any.
#include "services/services.h"

#include <memory>
#include <utility>

namespace frog {

// The build gives every one of these (CMakeLists.txt).
const ServiceSettings& BuildSettings() {
  // Filled by position: the order must match the fields of ServiceSettings, and since all are
  // doubles, a swapped pair would still compile.
  static constexpr ServiceSettings kSettings{FROGMINE_ADS_APP_ID,     FROGMINE_ADS_BANNER_ID,
                                             FROGMINE_ADS_INTERSTITIAL_ID, FROGMINE_ADS_REWARDED_ID,
                                             FROGMINE_LEADERBOARD_ID, FROGMINE_STANDIN_REWARD};
  return kSettings;
}

namespace {

constexpr const char* kAds = kAdsService;
constexpr const char* kBoard = kLeaderboardService;

// Records each call before forwarding it, so a call that the backend makes through GameServices in
// response is logged after the one that caused it. It owns neither reference; both must outlive
// it.
class RecordedAds final : public AdService {
 public:
  RecordedAds(GameServices& log, AdService& to) : log_(log), to_(to) {}
  void Initialise(double interstitial_id, double app_id) override {
    log_.Record(kAds, "initialise", {interstitial_id, app_id});
    to_.Initialise(interstitial_id, app_id);
  }
  void RequestInterstitial() override {
    log_.Record(kAds, "request_interstitial", {});
    to_.RequestInterstitial();
  }
  void ShowInterstitial() override {
    log_.Record(kAds, "show_interstitial", {});
    to_.ShowInterstitial();
  }
  void RequestRewarded(double rewarded_id) override {
    log_.Record(kAds, "request_rewarded", {rewarded_id});
    to_.RequestRewarded(rewarded_id);
  }
  void ShowRewarded() override {
    log_.Record(kAds, "show_rewarded", {});
    to_.ShowRewarded();
  }
  void AddBanner(double banner_id, double size_type) override {
    log_.Record(kAds, "add_banner", {banner_id, size_type});
    to_.AddBanner(banner_id, size_type);
  }
  void MoveBanner(double x, double y) override {
    log_.Record(kAds, "move_banner", {x, y});
    to_.MoveBanner(x, y);
  }

 private:
  GameServices& log_;
  AdService& to_;
};

class RecordedBoard final : public LeaderboardService {
 public:
  RecordedBoard(GameServices& log, LeaderboardService& to) : log_(log), to_(to) {}
  bool LoginStatus() override {
    // Queries are recorded too: a ranking press at the top level logs login_status, post_score,
    // show_leaderboards when logged in, and login_status, login when not.
    log_.Record(kBoard, "login_status", {});
    return to_.LoginStatus();
  }
  void Login() override {
    log_.Record(kBoard, "login", {});
    to_.Login();
  }
  void PostScore(double leaderboard_id, double score) override {
    log_.Record(kBoard, "post_score", {leaderboard_id, score});
    to_.PostScore(leaderboard_id, score);
  }
  void ShowLeaderboards() override {
    log_.Record(kBoard, "show_leaderboards", {});
    to_.ShowLeaderboards();
  }

 private:
  GameServices& log_;
  LeaderboardService& to_;
};

}  // namespace

// Defined here so that the header needs only the name and the recording classes stay private to
// this file.
struct GameServices::Fronts {
  RecordedAds ads;
  RecordedBoard board;
};

// One backend fills both roles. The fronts keep a reference to this object, which is why it cannot
// be copied, and the caller keeps ownership of the backend.
GameServices::GameServices(ServiceBackend& backend)
    : backend_(backend), fronts_(new Fronts{{*this, backend}, {*this, backend}}) {}

// Deleting Fronts through its unique_ptr needs the complete type, which the header lacks.
GameServices::~GameServices() = default;

AdService& GameServices::ads() { return fronts_->ads; }
LeaderboardService& GameServices::leaderboard() { return fronts_->board; }

void GameServices::Record(const char* service, const char* op, std::vector<double> args) {
  // While recording is off nothing accumulates. The names are stored as bare pointers, so they
  // must outlive the record, as string literals do.
  if (record_) calls_.push_back({service, op, std::move(args)});
}

std::vector<ServiceCall> GameServices::TakeCalls() {
  std::vector<ServiceCall> out;
  // The swap hands over the calls in order and leaves the record empty, with recording still on or
  // off as before.
  out.swap(calls_);
  return out;
}

GameServices& ServicesOf(rt::World& world) {
  // The cast gives null both for a world without services and for one whose services are of
  // another type, so both get the fallback.
  if (auto* services = dynamic_cast<GameServices*>(world.services())) return *services;
  // Stateless, so one for every such world does no harm.
  static QuietServices none;
  // Holds a reference to none, so none has to be declared first; it is then also destroyed last.
  static GameServices nothing(none);
  return nothing;
}

}  // namespace frog
