// Fuzzes the script parser: any text is checked without a fault, and the check over the text agrees with the
// parse into commands, error for error.
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "fuzz_game.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::Game game;
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string checked, parsed;
  const bool ok = rt::CheckScript(text, game.world, game.hooks, &checked);
  std::istringstream in(text);
  const auto commands = rt::ParseScript(in, game.world, game.hooks, &parsed);
  fuzz::Require(ok == commands.has_value());
  fuzz::Require(checked == parsed);
  return 0;
}
