// Script parsing, checking and running for the headless driver.
#include "runtime/driver.h"

#include <charconv>
#include <cmath>
#include <iostream>
#include <sstream>

namespace rt {

using json = nlohmann::ordered_json;

json JsonNumber(double v) {
  if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 9007199254740992.0) {
    return json(static_cast<long long>(v));
  }
  if (!std::isfinite(v)) return json(nullptr);
  return json(v);
}

namespace {

bool ParseDouble(const std::string& s, double* out) {
  if (s.empty()) return false;
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, *out);
  return ec == std::errc() && p == end && std::isfinite(*out);
}

bool ParseCount(const std::string& s, long long* out) {
  if (s.empty()) return false;
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, *out);
  return ec == std::errc() && p == end && *out >= 0;
}

std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> w;
  std::istringstream in(line);
  std::string s;
  while (in >> s) w.push_back(s);
  return w;
}

// press/move take either "X Y" or "KIND".
bool ParsePoint(const std::vector<std::string>& w, const World& world, Command* c, std::string* why) {
  if (w.size() == 3) {
    if (ParseDouble(w[1], &c->x) && ParseDouble(w[2], &c->y)) return true;
    *why = "bad coordinates '" + w[1] + " " + w[2] + "'";
    return false;
  }
  if (w.size() == 2) {
    if (world.FindKind(w[1]) != kNoKind) {
      c->name = w[1];
      return true;
    }
    *why = "unknown kind '" + w[1] + "'";
    return false;
  }
  *why = "'" + w[0] + "' takes X Y or a kind";
  return false;
}

}  // namespace

std::optional<std::vector<Command>> ParseScript(std::istream& in, const World& world, const GameHooks& hooks,
                                                std::string* error) {
  std::vector<Command> out;
  std::string raw;
  int line_no = 0;
  while (std::getline(in, raw)) {
    ++line_no;
    if (const size_t hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
    const std::vector<std::string> w = Words(raw);
    if (w.empty()) continue;
    Command c{};
    c.line = line_no;
    std::string why;
    const std::string& op = w[0];
    bool ok = true;
    if (op == "frames") {
      c.type = Command::Type::kFrames;
      ok = w.size() == 2 && ParseCount(w[1], &c.count);
      if (!ok) why = "'frames' takes one whole number of frames";
    } else if (op == "press" || op == "move") {
      c.type = op == "press" ? Command::Type::kPress : Command::Type::kMove;
      ok = ParsePoint(w, world, &c, &why);
    } else if (op == "release") {
      c.type = Command::Type::kRelease;
      ok = w.size() == 1;
      if (!ok) why = "'release' takes nothing";
    } else if (op == "set") {
      c.type = Command::Type::kSet;
      if (w.size() != 3) {
        ok = false;
        why = "'set' takes a name and a value";
      } else if (!hooks.HasValue(w[1])) {
        ok = false;
        why = "unknown value '" + w[1] + "'";
      } else if (!ParseDouble(w[2], &c.value)) {
        ok = false;
        why = "bad number '" + w[2] + "'";
      }
      if (ok) c.name = w[1];
    } else if (op == "goto") {
      c.type = Command::Type::kGoto;
      ok = w.size() == 2 && world.FindRoom(w[1]) >= 0;
      if (!ok) why = w.size() == 2 ? "unknown room '" + w[1] + "'" : "'goto' takes one room";
      if (ok) c.name = w[1];
    } else if (op == "dump") {
      const std::string what = w.size() > 1 ? w[1] : "";
      if (what == "state" && w.size() == 2) {
        c.type = Command::Type::kDumpState;
      } else if (what == "texts" && w.size() == 2) {
        c.type = Command::Type::kDumpTexts;
      } else if (what == "sounds" && w.size() == 2) {
        c.type = Command::Type::kDumpSounds;
      } else if (what == "instances") {
        c.type = Command::Type::kDumpInstances;
        for (size_t i = 2; i < w.size() && ok; ++i) {
          if (world.FindKind(w[i]) == kNoKind) {
            ok = false;
            why = "unknown kind '" + w[i] + "'";
          }
          c.kinds.push_back(w[i]);
        }
      } else {
        ok = false;
        why = "'dump' takes state, instances [KIND ...], texts or sounds";
      }
    } else if (op == "screenshot") {
      c.type = Command::Type::kScreenshot;
      ok = w.size() == 2;
      if (!ok) why = "'screenshot' takes one file name";
      if (ok) c.name = w[1];
    } else if (op == "quit") {
      c.type = Command::Type::kQuit;
      ok = w.size() == 1;
      if (!ok) why = "'quit' takes nothing";
    } else {
      ok = false;
      why = "unknown command '" + op + "'";
    }
    if (!ok) {
      if (error) *error = "line " + std::to_string(line_no) + ": " + why;
      return std::nullopt;
    }
    out.push_back(std::move(c));
  }
  return out;
}

namespace {

json TextsJson(const World& world) {
  json texts = json::array();
  for (const DrawCmd& d : world.last_draw()) {
    if (d.type != DrawCmd::Type::kText) continue;
    texts.push_back({{"text", d.text.text},
                     {"x", JsonNumber(d.text.x)},
                     {"y", JsonNumber(d.text.y)},
                     {"font", d.text.font},
                     {"color", {d.text.color.r, d.text.color.g, d.text.color.b}},
                     {"layer", d.layer == Layer::kField ? "field" : "screen"}});
  }
  return texts;
}

json InstancesJson(const World& world, const std::vector<std::string>& names) {
  std::vector<KindId> kinds;
  for (const auto& n : names) kinds.push_back(world.FindKind(n));
  json list = json::array();
  for (const Instance* inst : world.Living()) {
    bool wanted = kinds.empty();
    for (KindId k : kinds) wanted = wanted || world.IsA(inst->kind(), k);
    if (!wanted) continue;
    json entry = {{"id", inst->id()},
                  {"kind", world.KindName(inst->kind())},
                  {"x", JsonNumber(inst->x)},
                  {"y", JsonNumber(inst->y)},
                  {"persistent", inst->persistent},
                  {"suspended", inst->suspended()}};
    entry["sprite"] = inst->sprite == kNoSprite ? json(nullptr) : json(world.assets().sprite(inst->sprite).name);
    entry["frame"] = inst->frame();
    entry["opacity"] = JsonNumber(inst->alpha);
    entry["scale"] = {JsonNumber(inst->xscale), JsonNumber(inst->yscale)};
    entry["angle"] = JsonNumber(inst->angle);
    entry["speed"] = JsonNumber(inst->speed());
    entry["direction"] = JsonNumber(inst->direction());
    entry["hspeed"] = JsonNumber(inst->hspeed);
    entry["vspeed"] = JsonNumber(inst->vspeed);
    NamedValues values;
    inst->DumpValues(values);
    json named = json::object();
    for (const auto& [name, value] : values) named[name] = JsonNumber(value);
    entry["values"] = std::move(named);
    list.push_back(std::move(entry));
  }
  return list;
}

// The pointer target for "press KIND": the centre of the earliest instance's box.
bool KindPoint(World& world, const std::string& name, double* x, double* y) {
  const Instance* inst = world.First(world.FindKind(name));
  if (!inst) return false;
  const Rect box = inst->Box();
  *x = box.CentreX();
  *y = box.CentreY();
  return true;
}

// One dump a line; text that is not valid UTF-8 is replaced rather than thrown on.
void Emit(std::ostream& out, const json& j) {
  out << j.dump(-1, ' ', false, json::error_handler_t::replace) << '\n';
}

}  // namespace

int RunScript(const std::vector<Command>& script, World& world, GameHooks& hooks, Backend& backend,
              std::ostream& out) {
  int status = 0;
  for (const Command& c : script) {
    switch (c.type) {
      case Command::Type::kFrames:
        for (long long i = 0; i < c.count; ++i) {
          if (!backend.Pump(world)) return status;
          world.RunFrame();
          backend.Present(world);
        }
        break;
      case Command::Type::kPress:
      case Command::Type::kMove: {
        double x = c.x, y = c.y;
        if (!c.name.empty() && !KindPoint(world, c.name, &x, &y)) {
          std::cerr << "line " << c.line << ": no " << c.name << " in the room; command skipped\n";
          status = 1;
          break;
        }
        world.QueuePointer({c.type == Command::Type::kPress ? PointerEvent::Type::kPress : PointerEvent::Type::kMove,
                            x, y});
        break;
      }
      case Command::Type::kRelease:
        world.QueuePointer({PointerEvent::Type::kRelease, 0, 0});
        break;
      case Command::Type::kSet:
        hooks.SetValue(c.name, c.value);
        break;
      case Command::Type::kGoto:
        world.EnterRoomNow(world.FindRoom(c.name));
        break;
      case Command::Type::kDumpState:
        Emit(out, {{"frame", world.frame()}, {"room", world.RoomName(world.room())}, {"state", hooks.DumpState()}});
        break;
      case Command::Type::kDumpInstances:
        Emit(out, {{"frame", world.frame()}, {"instances", InstancesJson(world, c.kinds)}});
        break;
      case Command::Type::kDumpTexts:
        Emit(out, {{"frame", world.frame()}, {"texts", TextsJson(world)}});
        break;
      case Command::Type::kDumpSounds:
        Emit(out, {{"frame", world.frame()}, {"started", world.TakeStartedSounds()}, {"playing", world.audio().Playing()}});
        break;
      case Command::Type::kScreenshot:
        if (!backend.Screenshot(world.last_draw(), c.name)) {
          std::cerr << "line " << c.line << ": could not write " << c.name << "\n";
          status = 1;
        }
        break;
      case Command::Type::kQuit:
        out.flush();
        return status;
    }
  }
  out.flush();
  return status;
}

}  // namespace rt
