// A real game world for game tests: the game's kinds, rooms and assets, headless sound, and an
// optional save folder. Each world starts the record from its launch defaults.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/kinds.h"
#include "rooms/game.h"
#include "rooms/rooms.h"
#include "runtime/audio.h"
#include "runtime/file_store.h"
#include "runtime/world.h"
#include "state/game_state.h"

namespace frog::testing {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "frogmine-game-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~TempDir() { std::filesystem::remove_all(path_); }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

inline const rt::Assets& GameAssets() {
  static const rt::Assets assets = rt::Assets::Load(FROGMINE_SOURCE_ASSETS);
  return assets;
}

// One run of the game. With a save folder the world has a real file store over it (an empty
// folder name keeps the files in memory); destroying the GameWorld writes everything out.
class GameWorld {
 public:
  explicit GameWorld(const std::string& save_dir = "", std::uint64_t seed = 1)
      : audio(&GameAssets()), files(save_dir), world(GameDefinition(), GameAssets(), audio, &files, seed) {
    gs = GameState{};
    world.RecordSounds(true);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.RunFrame();
  }
  void Press(double x, double y) { world.QueuePointer({rt::PointerEvent::Type::kPress, x, y}); }
  void Release() { world.QueuePointer({rt::PointerEvent::Type::kRelease, 0, 0}); }
  // Presses at the centre of the earliest instance of the kind; the press lands in the next frame.
  void PressOn(rt::KindId kind) {
    const rt::Instance* inst = world.First(kind);
    if (!inst) throw std::logic_error(std::string("no instance of ") + world.KindName(kind));
    const rt::Rect box = inst->Box();
    Press(box.CentreX(), box.CentreY());
  }
  std::vector<std::string> Sounds() { return world.TakeStartedSounds(); }
  std::string Room() const { return world.RoomName(world.room()); }

  rt::ModelAudio audio;
  rt::FileStore files;
  rt::World world;
};

}  // namespace frog::testing
