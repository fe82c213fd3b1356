// The scripted services and the driver's `answer` and `dump calls`.
#include "services/scripted_services.h"

#include "runtime/driver.h"

namespace frog {

// Carries a script's service answers to the world at a frame the script controls.
// CheckScriptedAnswer validates the text without queuing anything; GiveScriptedAnswer parses it
// again and hands it to the ScriptedServices backend, where it waits until BeginFrame posts it. A
// login waits the same way behind a flag, so LoginStatus turns true only at the next BeginFrame.
// TakeCallsJson reports the other direction, what the game asked of the services.
void ScriptedServices::BeginFrame(rt::World& world) {
  for (rt::ServiceAnswer& answer : due_) world.PostAnswer(std::move(answer));
  due_.clear();
  if (login_due_) logged_in_ = true;
  login_due_ = false;
}

bool ParseAdsAnswer(std::string_view text, rt::ServiceAnswer* out, std::string* why) {
  using json = nlohmann::json;
  // With exceptions turned off, malformed text yields a discarded value instead of throwing.
  const json j = json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    *why = "the ads answer is not a JSON object";
    return false;
  }
  rt::ServiceAnswer answer{kAdsService, {}, {}};
  const auto it_type = j.find("type");
  if (it_type == j.end() || !it_type->is_string()) {
    *why = "the ads answer needs a text \"type\"";
    return false;
  }
  answer.texts.emplace_back("type", it_type->get<std::string>());
  for (const char* name : {"id", "loaded", "amount"}) {
    const auto it = j.find(name);
    // Only "id" must be present, but an optional field still has to be a number:
    // {"type":"x","id":1,"amount":"5"} fails at "amount".
    const bool required = std::string_view(name) == "id";
    if (it == j.end() && !required) continue;
    if (it == j.end() || !it->is_number()) {
      *why = std::string("the ads answer needs a number \"") + name + "\"";
      return false;
    }
    answer.numbers.emplace_back(name, it->get<double>());
  }
  // A null out means check only; on failure out stays untouched, while why must always be valid.
  if (out) *out = std::move(answer);
  return true;
}

bool CheckScriptedAnswer(std::string_view service, std::string_view what, std::string* why) {
  if (service == kAdsService) return ParseAdsAnswer(what, nullptr, why);
  if (service == kLeaderboardService) {
    if (what == "login") return true;
    *why = "the leaderboard answers only 'login'";
    return false;
  }
  *why = "unknown service '" + std::string(service) + "' (ads or leaderboard)";
  return false;
}

void GiveScriptedAnswer(rt::World& world, std::string_view service, std::string_view what) {
  auto* scripted = dynamic_cast<ScriptedServices*>(&ServicesOf(world).backend());
  // With any other backend the answer is dropped silently.
  if (!scripted) return;
  std::string why;
  rt::ServiceAnswer answer;
  if (service == kAdsService && ParseAdsAnswer(what, &answer, &why)) scripted->AnswerAds(std::move(answer));
  if (service == kLeaderboardService) scripted->CompleteLogin();
}

nlohmann::ordered_json TakeCallsJson(rt::World& world) {
  nlohmann::ordered_json calls = nlohmann::ordered_json::array();
  // Taking empties the record, so a second dump lists only later calls.
  for (const ServiceCall& c : ServicesOf(world).TakeCalls()) {
    nlohmann::ordered_json args = nlohmann::ordered_json::array();
    for (double a : c.args) args.push_back(rt::JsonNumber(a));
    calls.push_back({{"service", c.service}, {"op", c.op}, {"args", std::move(args)}});
  }
  return calls;
}

}  // namespace frog
