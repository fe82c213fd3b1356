// The game as the runtime sees it: its kinds, contacts and rooms, and its values for the driver.
#pragma once

#include "runtime/driver.h"
#include "runtime/world.h"

namespace frog {

const rt::GameDef& GameDefinition();

// Puts the record back to its launch defaults and enters the title room.
void StartGame(rt::World& world);

// What the room's savers would write in the next frame, written now: the window is closing, and a value
// changed after this frame's saver ran would otherwise be lost.
void SaveBeforeQuit(rt::World& world);

class StateHooks : public rt::GameHooks {
 public:
  bool HasValue(std::string_view name) const override;
  bool SetValue(std::string_view name, double value) override;
  bool IsReference(std::string_view name) const override;
  nlohmann::ordered_json DumpState() const override;
  bool CheckAnswer(std::string_view service, std::string_view what, std::string* why) const override;
  void Answer(rt::World& world, std::string_view service, std::string_view what) override;
  nlohmann::ordered_json TakeCalls(rt::World& world) override;
};

}  // namespace frog
