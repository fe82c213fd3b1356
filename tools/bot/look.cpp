// Reading the driver's dumps into a look, checking their shape on the way.
#include "bot/look.h"

#include <cmath>
#include <map>

#include "bot/amounts.h"
#include "bot/game_process.h"
#include "common/kinds.h"

namespace bot {

namespace {

// Parsing runs with exceptions off, so bad JSON comes back as a discarded value and is reported as
// a Failure with the first 200 characters. Each dump that passes has a whole frame number of at
// least 0, which ReadLook relies on when it compares frames.
Json ParseDump(const std::string& line, const char* what) {
  Json j = Json::parse(line, nullptr, false);
  if (j.is_discarded() || !j.is_object()) throw Failure(std::string("the ") + what + " dump is no JSON object: " + line.substr(0, 200));
  if (!j.contains("frame") || !j["frame"].is_number_integer() || j["frame"].get<long long>() < 0) {
    throw Failure(std::string("the ") + what + " dump has no frame number");
  }
  return j;
}

// The dump is turned back into text only on failure, so passing checks do not pay for it.
void Need(bool ok, const char* what, const Json& j) {
  if (!ok) throw Failure(std::string("dump out of shape (") + what + "): " + j.dump().substr(0, 300));
}

double Number(const Json& j, const char* key) {
  const Json& v = j.at(key);
  if (!v.is_number()) throw Failure(std::string("'") + key + "' is no number in " + j.dump().substr(0, 200));
  return v.get<double>();
}

// The family each kind's name belongs to, read once from the kind list.
struct Families {
  // The transparent std::less<> lets Member search with a string_view without building a string.
  std::map<std::string, rt::KindId, std::less<>> ids;
  Families() {
    for (rt::KindId k = 0; k < frog::kind::kCount; ++k) {
      // Family entries are left out, so the name of a family does not count as one of its own
      // members.
      if (!frog::kind::kIsFamily[k]) ids.emplace(frog::kind::kNames[k], k);
    }
  }
  // A name that is not in the list belongs to no family; it is not an error.
  bool Member(std::string_view name, rt::KindId family) const {
    const auto it = ids.find(name);
    return it != ids.end() && frog::kind::IsA(it->second, family);
  }
};

const Families& KindFamilies() {
  // Built on the first call and shared by all later ones, so the kind list is walked once.
  static const Families families;
  return families;
}

}  // namespace

bool IsFrog(std::string_view kind) { return KindFamilies().Member(kind, frog::kind::ob_anyfrog); }
bool IsEnemy(std::string_view kind) { return KindFamilies().Member(kind, frog::kind::ob_anyenemy); }
bool IsMonster(std::string_view kind) { return KindFamilies().Member(kind, frog::kind::ob_anymonster); }

// The fallback covers a missing name as well as a value that is not a number, such as null.
double Thing::Value(const char* name, double fallback) const {
  if (!values.is_object() || !values.contains(name) || !values[name].is_number()) return fallback;
  return values[name].get<double>();
}

// Things stand in creation order, so this is the oldest one of its kind that is not suspended. The
// pointer leads into `things` and is good only while that vector lives unchanged.
const Thing* Screen::First(std::string_view kind) const {
  for (const Thing& t : things) {
    if (t.kind == kind && !t.suspended) return &t;
  }
  return nullptr;
}

int Screen::Count(std::string_view kind) const {
  int n = 0;
  for (const Thing& t : things) n += t.kind == kind && !t.suspended;
  return n;
}

// The pointers lead into `things`, as with First, so they must not outlive the screen they came
// from.
std::vector<const Thing*> Screen::All(std::string_view kind) const {
  std::vector<const Thing*> out;
  for (const Thing& t : things) {
    if (t.kind == kind && !t.suspended) out.push_back(&t);
  }
  return out;
}

// The reach is a square, not a circle, with its edges included: with r = 3, a text at (323, 505)
// matches (320, 502). When several match, the earliest in the list wins, not the nearest.
const Text* Screen::TextNear(double x, double y, double r, std::string_view font) const {
  for (const Text& t : texts) {
    if (std::fabs(t.x - x) <= r && std::fabs(t.y - y) <= r && (font.empty() || t.font == font)) return &t;
  }
  return nullptr;
}

bool Screen::ShowsText(std::string_view text) const {
  for (const Text& t : texts) {
    if (t.text == text) return true;
  }
  return false;
}

// NaN marks a missing or non-numeric entry. Comparisons with it are false, so a caller that only
// tests a limit will not notice; test with isfinite where that matters.
double Look::StateValue(const char* name) const {
  if (!state.contains(name) || !state[name].is_number()) return NAN;
  return state[name].get<double>();
}

Look ReadLook(const std::string& state_line, const std::string& texts_line, const std::string& instances_line,
              const std::string& sounds_line, const std::string& calls_line) {
  Look whole;
  Screen& look = whole.screen;
  const Json s = ParseDump(state_line, "state");
  Need(s.contains("room") && s["room"].is_string() && s.contains("state") && s["state"].is_object(), "state", s);
  look.frame = s["frame"].get<long long>();
  look.room = s["room"].get<std::string>();
  whole.state = s["state"];

  const Json t = ParseDump(texts_line, "texts");
  Need(t.contains("texts") && t["texts"].is_array(), "texts", t);
  for (const Json& e : t["texts"]) {
    // The order matters: each key is tested for presence before it is read, and the colour must
    // have exactly three parts because the loop below reads three.
    Need(e.is_object() && e.contains("text") && e["text"].is_string() && e.contains("font") && e["font"].is_string() &&
             e.contains("color") && e["color"].is_array() && e["color"].size() == 3 && e.contains("layer"),
         "text entry", e);
    Text text{e["text"].get<std::string>(), Number(e, "x"), Number(e, "y"), e["font"].get<std::string>(), {}};
    for (int i = 0; i < 3; ++i) text.color[i] = e["color"][i].get<int>();
    look.texts.push_back(std::move(text));
  }

  const Json in = ParseDump(instances_line, "instances");
  Need(in.contains("instances") && in["instances"].is_array(), "instances", in);
  // Starting from 0 with a strict comparison means that the first id must be at least 1 and that a
  // repeated id fails just like one out of order.
  long long last_id = 0;
  for (const Json& e : in["instances"]) {
    Need(e.is_object() && e.contains("id") && e["id"].is_number_integer() && e.contains("kind") && e["kind"].is_string() &&
             e.contains("suspended") && e["suspended"].is_boolean() && e.contains("frame") && e["frame"].is_number() &&
             e.contains("values") && e["values"].is_object(),
         "instance entry", e);
    Thing th;
    th.id = e["id"].get<long long>();
    // Creation order is id order: a list out of order means the driver's promise broke.
    Need(th.id > last_id, "instances in creation order", e);
    last_id = th.id;
    th.kind = e["kind"].get<std::string>();
    th.x = Number(e, "x");
    th.y = Number(e, "y");
    // The dump may give a fractional frame. The cast drops the fraction, so 2.75 becomes 2.
    th.frame = static_cast<int>(e["frame"].get<double>());
    th.opacity = Number(e, "opacity");
    th.speed = Number(e, "speed");
    th.suspended = e["suspended"].get<bool>();
    th.values = e["values"];
    look.things.push_back(std::move(th));
  }

  const Json so = ParseDump(sounds_line, "sounds");
  Need(so.contains("started") && so["started"].is_array() && so.contains("playing") && so["playing"].is_array(), "sounds", so);
  look.sounds_started = so["started"];
  const Json ca = ParseDump(calls_line, "calls");
  Need(ca.contains("calls") && ca["calls"].is_array(), "calls", ca);
  look.calls = ca["calls"];
  const long long f = look.frame;
  // The dumps come as separate lines, so equal frames prove that the game did not step between
  // them. Otherwise the record and the screen could describe different moments.
  Need(t["frame"] == f && in["frame"] == f && so["frame"] == f && ca["frame"] == f, "one frame for one look", s);

  // The currency bar: five texts along its line, wherever the room shows it.
  auto bar = [&](double x) -> std::optional<double> {
    // Allows one pixel of drift each way and accepts only this font, so other text near the bar is
    // not read as a balance. Finding no text gives an empty value, which stays distinct from an
    // amount of 0.
    const Text* text = look.TextNear(x, 502, 1, "f_score");
    if (!text) return std::nullopt;
    return ParseAmount(text->text);
  };
  look.mine_money = bar(320);
  look.frog_money = bar(45);
  look.honour = bar(600);
  look.leaves = bar(768);
  look.jewels = bar(896);
  return whole;
}

}  // namespace bot
