// The services of a scripted run: they answer only when the script says so, so a check controls the
// timing, and they record every call for `dump calls`.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/services.h"

namespace frog {

class ScriptedServices final : public QuietServices {
 public:
  bool LoginStatus() override { return logged_in_; }

  // Delivered at the start of the next frame that runs.
  void AnswerAds(rt::ServiceAnswer answer) { due_.push_back(std::move(answer)); }
  void CompleteLogin() { login_due_ = true; }
  void BeginFrame(rt::World& world) override;

 private:
  std::vector<rt::ServiceAnswer> due_;
  bool login_due_ = false;
  bool logged_in_ = false;
};

// An advertising answer as a script writes it: a JSON object with a number "id" and a text "type",
// and, when the answer carries them, the numbers "loaded" and "amount". False, with `why`, otherwise.
bool ParseAdsAnswer(std::string_view text, rt::ServiceAnswer* out, std::string* why);

// The driver's side of the services: `answer SERVICE WHAT` checked and given, `dump calls` taken.
bool CheckScriptedAnswer(std::string_view service, std::string_view what, std::string* why);
void GiveScriptedAnswer(rt::World& world, std::string_view service, std::string_view what);
nlohmann::ordered_json TakeCallsJson(rt::World& world);

}  // namespace frog
