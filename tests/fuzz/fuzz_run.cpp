// Fuzzes a short run of a parsed script on the real game: any script that passes the check runs to its end
// without a fault (a few hundred frames at most, so that every input stays quick).
#include <cstdint>
#include <ostream>
#include <sstream>
#include <string>

#include "fuzz_game.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr long long kMaxFrames = 300;
  const std::string text(reinterpret_cast<const char*>(data), size);
  static fuzz::Game checker;
  std::istringstream in(text);
  const auto commands = rt::ParseScript(in, checker.world, checker.hooks, nullptr);
  if (!commands) return 0;
  long long frames = 0;
  for (const rt::Command& c : *commands) {
    if (c.type == rt::Command::Type::kFrames && (c.count > kMaxFrames || (frames += c.count) > kMaxFrames)) return 0;
  }
  if (commands->size() > 200) return 0;

  fuzz::Game game;
  fuzz::NullBackend backend;
  std::ostringstream out;
  rt::RunScript(text, game.world, game.hooks, backend, out);
  return 0;
}
