// The game as a child process: spawn, pipes, quit and kill.
#include "bot/game_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

// Passed to posix_spawn so that the game inherits the bot's environment. POSIX leaves this
// declaration to the program.
extern char** environ;

namespace bot {

namespace {

// A game that writes nothing for this long is stuck, not busy: the longest command the bot sends runs
// a few thousand frames, well under a second headless.
constexpr int kSilenceMs = 120 * 1000;
// No dump of the bot's looks comes near this; a longer line means the game has gone astray.
constexpr std::size_t kMaxLine = 64u << 20;

// Call it straight after the failing call, since later library calls may overwrite errno.
std::string Errno(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

}  // namespace

GameProcess::~GameProcess() {
  if (running()) Kill();
}

void GameProcess::Start(const std::string& exe, const std::string& save_dir, std::uint64_t seed) {
  if (running()) throw Failure("the game is already running");
  // A game that dies mid-command must be a failure the bot reports, not a signal that ends the bot.
  ::signal(SIGPIPE, SIG_IGN);
  // Named from the game's side: it reads in[0] and writes out[1], while the bot keeps in[1] and
  // out[0].
  int in[2], out[2];
  // Close-on-exec shuts all four original ends in the child, while the dup2 copies on stdin and
  // stdout stay open. Otherwise the game would hold the write end of its own input and never see
  // it end.
  if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) throw Failure(Errno("pipe"));
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  const std::string seed_text = std::to_string(seed);
  std::vector<char*> argv = {const_cast<char*>(exe.c_str()),       const_cast<char*>("--headless"),
                             const_cast<char*>("--interactive"),    const_cast<char*>("--save-dir"),
                             const_cast<char*>(save_dir.c_str()),  const_cast<char*>("--seed"),
                             const_cast<char*>(seed_text.c_str()), nullptr};
  pid_t pid = -1;
  const int rc = ::posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(in[0]);
  ::close(out[1]);
  // posix_spawn returns its error number instead of setting errno, so the message is built from
  // rc.
  if (rc != 0) {
    ::close(in[1]);
    ::close(out[0]);
    throw Failure("cannot start " + exe + ": " + std::strerror(rc));
  }
  pid_ = pid;
  to_game_ = in[1];
  from_game_ = out[0];
  // Output left from an earlier run must not be read as this one's. The digest is not reset and
  // carries on across starts.
  pending_.clear();
}

// The 64-bit FNV-1a hash: xor first, then multiply, with overflow wrapping as unsigned arithmetic
// does. The result depends on the order of the bytes.
void GameProcess::Fold(std::string_view bytes) {
  for (unsigned char c : bytes) {
    digest_ ^= c;
    digest_ *= 1099511628211ull;
  }
}

void GameProcess::Send(std::string_view lines) {
  if (!running()) throw Failure("the game is not running");
  Fold(lines);
  if (echo_) *echo_ << lines << std::flush;
  // A pipe may take only part of the text, so the view shrinks by what was written until nothing
  // is left.
  while (!lines.empty()) {
    const ssize_t n = ::write(to_game_, lines.data(), lines.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw Failure(Errno("the game stopped reading its commands"));
    lines.remove_prefix(static_cast<std::size_t>(n));
  }
}

std::string GameProcess::ReadLine() {
  if (!running()) throw Failure("the game is not running");
  for (;;) {
    // One read can bring several lines, and the rest waits here for later calls. Folding by line,
    // not by read, keeps the digest independent of how the pipe splits the bytes.
    if (const std::size_t end = pending_.find('\n'); end != std::string::npos) {
      std::string line = pending_.substr(0, end);
      pending_.erase(0, end + 1);
      Fold(line);
      Fold("\n");
      return line;
    }
    if (pending_.size() > kMaxLine) throw Failure("the game wrote a line longer than 64 MiB");
    pollfd p{from_game_, POLLIN, 0};
    const int ready = ::poll(&p, 1, kSilenceMs);
    if (ready < 0 && errno == EINTR) continue;
    // The limit covers one wait, not the whole line: any bytes that arrive start a new two
    // minutes.
    if (ready == 0) throw Failure("the game went silent for two minutes");
    char buf[1 << 16];
    const ssize_t n = ::read(from_game_, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int status = Wait();
      throw Failure("the game ended before it answered (exit status " + std::to_string(status) + ")");
    }
    pending_.append(buf, static_cast<std::size_t>(n));
  }
}

// Closes the pipes before waiting, so a game still reading sees the end of its input. Afterwards
// running() is false. A normal exit gives its own code, and a signal gives 128 plus its number.
int GameProcess::Wait() {
  if (to_game_ >= 0) ::close(to_game_);
  if (from_game_ >= 0) ::close(from_game_);
  to_game_ = from_game_ = -1;
  int status = 0;
  while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  pid_ = -1;
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return WEXITSTATUS(status);
}

int GameProcess::Quit() {
  Send("quit\n");
  const int status = Wait();
  if (status >= 128) throw Failure("the game was ended by signal " + std::to_string(status - 128));
  return status;
}

bool GameProcess::Kill() {
  if (!running()) return false;
  ::kill(pid_, SIGKILL);
  // SIGKILL is 9, so this expects 137. A game that had already exited by itself gives its own
  // status, and the result is false.
  return Wait() == 128 + SIGKILL;
}

}  // namespace bot
