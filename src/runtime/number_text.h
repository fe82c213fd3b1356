// Numbers as text without the standard library's floating-point to_chars/from_chars, which some platforms'
// libraries lack: the same bytes as the library gives where it has them, so saves and dumps never differ.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>

namespace rt {

// The shortest text that reads back as `value` exactly, as std::to_chars(first, last, value) writes it:
// plain or scientific notation, whichever is shorter (plain on a tie). Needs 32 bytes; returns the end.
char* WriteShortest(char* first, double value);
// The same made from printf and strtod alone; WriteShortest uses it where the library has no to_chars.
char* WriteShortestPortable(char* first, double value);

// A whole number in plain notation, as std::to_chars(first, last, value, chars_format::fixed, 0) writes it.
std::string WholeText(double value);

// Reads a number at the front of [first, last) as std::from_chars(first, last, value) does (general
// format: no leading blank or '+', no hexadecimal): `ptr` is past what was read, `ec` says what went wrong;
// a value out of range leaves `value` as it was.
struct ReadResult {
  const char* ptr;
  std::errc ec;
};
ReadResult ReadNumber(const char* first, const char* last, double& value);
ReadResult ReadNumberPortable(const char* first, const char* last, double& value);

// The bits of a double, as std::bit_cast gives them.
inline std::uint64_t BitsOf(double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

}  // namespace rt
