// The scripted driver: parses a test script, checks it whole, runs it and prints JSON dumps.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/world.h"

namespace rt {

// What the driver needs of the game above the runtime: its shared values by name.
class GameHooks {
 public:
  virtual ~GameHooks() = default;
  virtual bool HasValue(std::string_view name) const = 0;
  virtual bool SetValue(std::string_view name, double value) = 0;
  // True for a value that names an instance: `set` then takes a whole number that fits an instance id.
  virtual bool IsReference(std::string_view) const { return false; }
  virtual nlohmann::ordered_json DumpState() const = 0;  // an object: name → number (or id / null)
  // `answer SERVICE WHAT`: false, with `why`, for an answer the game's services cannot take.
  virtual bool CheckAnswer(std::string_view /*service*/, std::string_view /*what*/, std::string* why) const {
    *why = "this game has no outside services";
    return false;
  }
  // Hands a checked answer to the services, to be delivered in the next frame that runs.
  virtual void Answer(World& /*world*/, std::string_view /*service*/, std::string_view /*what*/) {}
  // The service calls that the game made since the last time, in order, as a JSON array.
  virtual nlohmann::ordered_json TakeCalls(World& /*world*/) { return nlohmann::ordered_json::array(); }
};

// What the driver needs of a backend.
class Backend {
 public:
  virtual ~Backend() = default;
  virtual bool Pump(World& world) = 0;            // platform events; false once the player quits
  virtual void Present(const World& world) = 0;   // shows the last frame; paces real time if it has to
  // The frame as a window of w × h output pixels shows it.
  virtual bool Screenshot(const DrawList& list, const std::string& path, int w, int h) = 0;
};

struct Command {
  enum class Type { kFrames, kPress, kMove, kRelease, kSet, kGoto, kDumpState, kDumpInstances, kDumpTexts,
                    kDumpSounds, kDumpCalls, kAnswer, kScreenshot, kSync, kQuit, kBack };
  Type type;
  int line = 0;
  long long count = 0;
  double x = 0, y = 0;             // press/move: the point; screenshot: the picture's width and height
  double value = 0;
  std::string name;               // kind for press/move, value name, room, file, or answering service
  std::string text;               // what the service answers
  std::vector<std::string> kinds; // dump instances
};

// A script is text: larger than this, or with a NUL byte, it is refused before it is read any further.
constexpr std::size_t kMaxScriptBytes = 256 * 1024 * 1024;

// Reads a script file, or standard input for "-". A folder, a device without end, a binary file or a file over
// kMaxScriptBytes gives false and `error` says why; nothing past the bound is read.
bool ReadScript(const std::string& path, std::string* text, std::string* error);

// Checks a whole script. On the first fault returns false and sets `error` to "line N: what is wrong".
// Nothing is kept, so a script of any length costs only its text.
bool CheckScript(std::string_view text, const World& world, const GameHooks& hooks, std::string* error);
// Parses and checks a whole script into its commands (tests).
std::optional<std::vector<Command>> ParseScript(std::istream& in, const World& world, const GameHooks& hooks,
                                                std::string* error);

// Runs a checked script. Dumps go to `out`, one JSON object a line. Returns the exit status.
int RunScript(std::string_view text, World& world, GameHooks& hooks, Backend& backend, std::ostream& out);
int RunScript(const std::vector<Command>& script, World& world, GameHooks& hooks, Backend& backend,
              std::ostream& out);

// A line longer than this is refused by the interactive driver before it is read any further.
constexpr std::size_t kMaxInteractiveLine = 1 << 20;

// Runs commands as they arrive, one a line, each checked and run as soon as its line is whole, with every
// dump flushed at once: a program on the other end of a pipe can read what the game shows and answer it.
// A faulty line ends the run with status 2 (said on stderr with its line number); the end of the input
// ends it with the status so far.
int RunInteractive(std::istream& in, World& world, GameHooks& hooks, Backend& backend, std::ostream& out);

// A number for a dump: whole numbers print without a fraction.
nlohmann::ordered_json JsonNumber(double v);

}  // namespace rt
