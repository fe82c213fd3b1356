// Ties the kind list, the contact table and the rooms into the game definition.
#include "rooms/game.h"

#include "common/kinds.h"
#include "rooms/kinds.h"
#include "rooms/rooms.h"
#include "runtime/file_store.h"
#include "services/scripted_services.h"
#include "state/game_state.h"
#include "state/progress_file.h"

namespace frog {

// The definition is built on the first call rather than at program start, since the contact vector
// and the room rows it reads are themselves filled during the static initialisation of other
// files.
const rt::GameDef& GameDefinition() {
  static const rt::GameDef def{KindTable(), ContactTable(), RoomTable(), BackButtons()};
  return def;
}

void SaveBeforeQuit(rt::World& world) {
  // Without an ob_storesys in the room nothing is written; the title room's list has none.
  if (world.has_files() && world.Exists(kind::ob_storesys)) SaveProgress(world.files());
}

void StartGame(rt::World& world) {
  // The record is reset before the room is entered, so the title's instances are created over the
  // defaults and not over the values of a former run.
  gs = GameState{};
  world.EnterRoomNow(kRoomTitle);
}

bool StateHooks::HasValue(std::string_view name) const {
  return FindNumber(name) != nullptr || FindReference(name) != nullptr;
}

bool StateHooks::SetValue(std::string_view name, double value) {
  // Numbers are looked up first, so a name found there never reaches the references.
  if (double* v = FindNumber(name)) {
    *v = value;
    return true;
  }
  // A value of zero or below, such as -1, clears the reference.
  if (rt::InstId* r = FindReference(name)) {
    *r = value > 0 ? static_cast<rt::InstId>(value) : rt::kNoInstance;
    return true;
  }
  return false;
}

bool StateHooks::IsReference(std::string_view name) const { return FindReference(name) != nullptr; }

nlohmann::ordered_json StateHooks::DumpState() const {
  // An ordered object keeps the fields in table order, numbers before references, so two dumps
  // compare line by line.
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (const NumberField& f : NumberFields()) out[std::string(f.name)] = rt::JsonNumber(gs.*f.member);
  for (const ReferenceField& f : ReferenceFields()) {
    const rt::InstId id = gs.*f.member;
    out[std::string(f.name)] = id == rt::kNoInstance ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(id);
  }
  return out;
}

bool StateHooks::CheckAnswer(std::string_view service, std::string_view what, std::string* why) const {
  return CheckScriptedAnswer(service, what, why);
}

void StateHooks::Answer(rt::World& world, std::string_view service, std::string_view what) {
  GiveScriptedAnswer(world, service, what);
}

nlohmann::ordered_json StateHooks::TakeCalls(rt::World& world) { return TakeCallsJson(world); }

}  // namespace frog
