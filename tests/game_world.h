// The one harness of the game's tests: a real game world (the game's kinds, rooms and pictures, headless
// sound, an optional save folder), a gtest fixture over it, and the game binary run on a script.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <source_location>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/kinds.h"
#include "common/room_ids.h"
#include "rooms/game.h"
#include "runtime/audio.h"
#include "runtime/file_store.h"
#include "runtime/world.h"
#include "services/scripted_services.h"
#include "state/game_state.h"
#include "state/tutorial_stages.h"
#include "temp_dir.h"

namespace frog::testing {

const rt::Assets& GameAssets();

// One run of the game. With a save folder the world has a real file store over it (an empty folder
// name keeps the files in memory); destroying the GameWorld writes everything out. The record starts
// from its launch defaults. The services are the scripted ones, recording every call.
class GameWorld {
 public:
  explicit GameWorld(const std::string& save_dir = "", std::uint64_t seed = 1);

  void Enter(Room room) { world.EnterRoomNow(room); }
  void Frames(int n);
  void Press(double x, double y) { world.QueuePointer({rt::PointerEvent::Type::kPress, x, y}); }
  void Move(double x, double y) { world.QueuePointer({rt::PointerEvent::Type::kMove, x, y}); }
  void Release() { world.QueuePointer({rt::PointerEvent::Type::kRelease, 0, 0}); }
  // At the middle of the earliest instance of the kind, where a finger lands on it; delivered next frame.
  void PressOn(rt::KindId kind, std::source_location where = std::source_location::current());
  void MoveOnto(rt::KindId kind, std::source_location where = std::source_location::current());
  // A tap on the kind: pressed in one frame, released in the next.
  void Tap(rt::KindId kind, std::source_location where = std::source_location::current());

  // The earliest instance of a kind the test needs. When there is none the test fails at the line that
  // asked, naming the kind, and stops there: it never goes on to read through a null pointer.
  rt::Instance* First(rt::KindId kind, std::source_location where = std::source_location::current()) const;
  // The earliest instance of the kind, or nullptr: for a test that expects there may be none.
  rt::Instance* Find(rt::KindId kind) const { return world.First(kind); }
  int Count(rt::KindId kind) const { return world.Count(kind); }
  std::string Room() const { return world.RoomName(world.room()); }
  // The sounds started since the last call.
  std::vector<std::string> Sounds() { return world.TakeStartedSounds(); }
  int SoundCount(const std::string& name);
  // The texts the last frame drew, in drawing order; those that say `s`.
  std::vector<rt::TextCmd> Texts() const;
  std::vector<rt::TextCmd> TextsSaying(const std::string& s) const;

  rt::ModelAudio audio;
  rt::FileStore files;
  ScriptedServices scripted;
  GameServices services{scripted};
  rt::World world;
};

// An instance's own named value as the driver dumps it; a failure when the kind keeps no such value.
double ValueOf(const rt::Instance* inst, const char* name);

// The fixture of the game's tests: a GameWorld without files, reset before each test.
class GameTest : public ::testing::Test, public GameWorld {
 protected:
  explicit GameTest(std::uint64_t seed = 1) : GameWorld("", seed) {}
  void SetUp() override { gs = GameState{}; }
  rt::World& world_ = world;
};

// True in the build with AddressSanitizer, where memory is counted differently and a tracer cannot
// attach beside the leak checker.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitizedBuild = true;
#else
inline constexpr bool kSanitizedBuild = false;
#endif

// The game binary run headless on a script, with its own save folder.
struct GameRun {
  int status = -1;  // the exit status, or -1 when it did not exit normally
  std::string out;  // stdout: the dumps
  std::string err;  // stderr
};
GameRun RunGame(const std::string& script, const std::string& save_dir, std::uint64_t seed = 1);
// The same with a script file of any kind (a folder, a device), after `before` (strace, say) on the command line.
GameRun RunGameFile(const std::string& script_file, const std::string& save_dir, std::uint64_t seed = 1,
                    const std::string& before = "");
// Any command line through the shell: its stdout, its status, and the stderr it sent to `err_file` (then removed).
GameRun RunCommand(const std::string& command_line, const std::string& err_file);

}  // namespace frog::testing
