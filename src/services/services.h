// What the game asks of the platform's advertising and leaderboard services, the record of every call
// it makes, and where a kind finds them: through its world.
#pragma once

#include <string>
#include <vector>

#include "runtime/world.h"

namespace frog {

// The settings of this build: the advertising and leaderboard identifiers (0 off the phone system they
// are configured for) and the jewels that a desktop stand-in video grants.
struct ServiceSettings {
  double ads_app_id, banner_id, interstitial_id, rewarded_id;
  double leaderboard_id;
  double standin_reward;
};
const ServiceSettings& BuildSettings();

// The service's own name for its answers and the sender number that the game handles.
inline constexpr const char* kAdsService = "ads";
inline constexpr double kOurAdsSender = 9817;
inline constexpr const char* kLeaderboardService = "leaderboard";

// An advertising service with banner, interstitial and rewarded-video units. It answers later, by posting
// rt::ServiceAnswer {"id", "type", "loaded", "amount"} under kAdsService.
class AdService {
 public:
  virtual ~AdService() = default;
  virtual void Initialise(double interstitial_id, double app_id) = 0;
  virtual void RequestInterstitial() = 0;
  virtual void ShowInterstitial() = 0;
  virtual void RequestRewarded(double rewarded_id) = 0;
  virtual void ShowRewarded() = 0;
  virtual void AddBanner(double banner_id, double size_type) = 0;
  virtual void MoveBanner(double x, double y) = 0;
};

// A leaderboard service with a login, score posting and its own leaderboard screen.
class LeaderboardService {
 public:
  virtual ~LeaderboardService() = default;
  virtual bool LoginStatus() = 0;
  virtual void Login() = 0;  // starts the login; the game does not wait for it
  virtual void PostScore(double leaderboard_id, double score) = 0;
  virtual void ShowLeaderboards() = 0;
};

// One implementation of both services: the scripted one, the desktop stand-ins, a phone's adapters.
// BeginFrame runs at the start of every frame, where it posts whatever answers are due.
class ServiceBackend : public AdService, public LeaderboardService {
 public:
  virtual void BeginFrame(rt::World& /*world*/) {}
};

// Services that take every call and answer none, never logged in: the null service, and the base of
// the scripted one.
class QuietServices : public ServiceBackend {
 public:
  void Initialise(double, double) override {}
  void RequestInterstitial() override {}
  void ShowInterstitial() override {}
  void RequestRewarded(double) override {}
  void ShowRewarded() override {}
  void AddBanner(double, double) override {}
  void MoveBanner(double, double) override {}
  bool LoginStatus() override { return false; }
  void Login() override {}
  void PostScore(double, double) override {}
  void ShowLeaderboards() override {}
};

struct ServiceCall {
  const char* service;
  const char* op;
  std::vector<double> args;
};

// The services as the game sees them: every call goes through here, is recorded (while recording is
// on) and passed to the backend.
class GameServices : public rt::Services {
 public:
  explicit GameServices(ServiceBackend& backend);
  GameServices(const GameServices&) = delete;
  GameServices& operator=(const GameServices&) = delete;
  ~GameServices() override;

  AdService& ads();
  LeaderboardService& leaderboard();
  ServiceBackend& backend() { return backend_; }
  void BeginFrame(rt::World& world) override { backend_.BeginFrame(world); }

  // The calls are recorded only for those who read them (the driver, tests), like the started sounds.
  void RecordCalls(bool on) { record_ = on; }
  std::vector<ServiceCall> TakeCalls();
  void Record(const char* service, const char* op, std::vector<double> args);

 private:
  struct Fronts;
  ServiceBackend& backend_;
  bool record_ = false;
  std::vector<ServiceCall> calls_;
  std::unique_ptr<Fronts> fronts_;
};

// The world's services; a world made without them (benchmarks, fuzzing) gets services that do nothing.
GameServices& ServicesOf(rt::World& world);

}  // namespace frog
