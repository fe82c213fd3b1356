// One run of the headless game, driven line by line through its interactive mode over two pipes.
#pragma once

#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace bot {

// Anything the bot finds broken: a game that ended early, a dump out of shape, a value out of range.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class GameProcess {
 public:
  GameProcess() = default;
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;
  ~GameProcess();  // a game still running is killed

  // Starts `exe --headless --interactive` on the save folder with the seed.
  void Start(const std::string& exe, const std::string& save_dir, std::uint64_t seed);
  bool running() const { return pid_ > 0; }

  // Sends command lines (each ending in a newline).
  void Send(std::string_view lines);
  // The next line the game writes (one dump); a game that ends or goes silent instead is a failure.
  std::string ReadLine();

  // Sends `quit`, waits, and returns the exit status (a signal is a failure).
  int Quit();
  // Kills the game with SIGKILL at once and waits for it; true when the signal is what ended it.
  bool Kill();

  // Copies every command line sent from here on to `out` (null: none), for replaying a run by hand.
  void EchoCommands(std::ostream* out) { echo_ = out; }

  // Every byte sent and read so far, folded into one number: two runs played alike have the same.
  std::uint64_t digest() const { return digest_; }

 private:
  void Fold(std::string_view bytes);
  int Wait();

  int pid_ = -1;
  int to_game_ = -1;
  int from_game_ = -1;
  std::string pending_;  // read but not yet handed out
  std::ostream* echo_ = nullptr;
  std::uint64_t digest_ = 14695981039346656037ull;
};

}  // namespace bot
