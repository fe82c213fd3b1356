// The game for the script harnesses: its kinds, rooms and assets, silent, its saves kept in memory.
#pragma once

#include <cstdlib>
#include <memory>
#include <string_view>

#include "rooms/game.h"
#include "runtime/assets.h"
#include "runtime/audio.h"
#include "runtime/driver.h"
#include "runtime/file_store.h"
#include "runtime/world.h"
#include "state/game_state.h"

namespace fuzz {

inline void Require(bool ok) {
  if (!ok) std::abort();
}

class Hooks : public frog::StateHooks {
 public:
  bool IsReference(std::string_view name) const override { return frog::FindReference(name) != nullptr; }
};

// A backend that runs frames and draws nothing.
class NullBackend : public rt::Backend {
 public:
  bool Pump(rt::World&) override { return true; }
  void Present(const rt::World&) override {}
  bool Screenshot(const rt::DrawList&, const std::string&, int, int) override { return true; }
};

inline const rt::Assets& Assets() {
  static const rt::Assets assets = rt::Assets::Load(FROGMINE_SOURCE_ASSETS);
  return assets;
}

// A game started afresh: the record at its defaults and the title room entered.
struct Game {
  Game() : audio(&Assets()), world(frog::GameDefinition(), Assets(), audio, &files, 1) { frog::StartGame(world); }
  rt::ModelAudio audio;
  rt::FileStore files{""};
  rt::World world;
  Hooks hooks;
};

}  // namespace fuzz
