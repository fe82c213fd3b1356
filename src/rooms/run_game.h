// One run of the game on what a platform gives it: a backend, an audio, the services' backend and a file
// store. The window, the headless runner and any later platform start the game here, so the game is
// put together in one place; none of it knows the platform's libraries.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/assets.h"
#include "runtime/audio.h"
#include "runtime/driver.h"
#include "runtime/file_store.h"
#include "runtime/world.h"
#include "services/services.h"

namespace frog {

// Who drives a run: the player, a whole script checked before anything runs, or lines run as they come.
enum class RunInput { kPlayer, kScript, kInteractive };

// What a platform does around a run.
class GameHost {
 public:
  virtual ~GameHost() = default;
  // Called once the world stands and a script is checked: the backend to run on, or nullptr when it
  // cannot open (the host has said why).
  virtual rt::Backend* OpenBackend(rt::World& world) = 0;
  // Plays with the player until they quit and returns 0; the game is then saved. A host that cannot play
  // says why and returns the exit status.
  virtual int Play(rt::World& world) = 0;
};

struct GameRun {
  const rt::Assets& assets;
  rt::Audio& audio;
  rt::FileStore& files;
  ServiceBackend& services;
  std::uint64_t seed;
  RunInput input;
  const std::string& script;  // the whole script, for RunInput::kScript
  std::istream& commands;     // for RunInput::kInteractive
  std::ostream& dumps;        // where a scripted run writes its dumps
};

// Builds the world, runs it and returns the exit status: 2 for a faulty script, 1 when the backend does
// not open, else what the run ends with. The file store is synced at the end of a run that started.
int RunGame(const GameRun& run, GameHost& host);

// A game played from a platform's own event loop, which calls it back once a frame (a browser's page)
// instead of looping in GameHost::Play. The run's script, commands and dumps are not used.
class SteppedGame {
 public:
  SteppedGame(const GameRun& run, rt::Backend& backend, rt::Platform* platform);
  ~SteppedGame();
  rt::World& world();
  // Runs `frames` game frames, each followed by `after_each` if given (a benchmark's feed), and shows the last.
  void Step(int frames, const std::function<void(rt::World&)>& after_each = {});
  // One line of the driver between frames, such as "dump state": its dumps, or "error: WHY".
  std::string Command(std::string_view line);
  // Writes what the next frame would save and hands it to the file store at once (the page is going away).
  void SaveNow();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace frog
