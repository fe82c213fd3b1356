// Korean number words and plain numbers for the currency bar.
#include "shell/number_words.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "runtime/number_text.h"

namespace frog {

namespace {

constexpr std::int64_t kGroup = 10000;
constexpr double kSixteenDigits = 1e16;  // 10000^4, exact in a double

void Append(std::string& out, std::int64_t n) {
  char buf[24];
  const auto end = std::to_chars(buf, buf + sizeof buf, n).ptr;
  out.append(buf, end);
}

}  // namespace

std::string NumberWords(double value, std::string_view unit) {
  int groups = 1;
  if (value >= 1e12) {
    groups = 4;
  } else if (value >= 1e8) {
    groups = 3;
  } else if (value >= 1e4) {
    groups = 2;
  }
  // fmod is exact, and below 10^16 every whole double converts to an integer without loss, so the
  // digits are cut with integer arithmetic: a division of doubles could round a group up by one.
  const double low = std::isfinite(value) ? std::trunc(std::fmod(value, kSixteenDigits)) : 0;
  const std::int64_t digits = static_cast<std::int64_t>(low);
  std::int64_t g[4] = {0, 0, 0, 0};
  std::int64_t below = 1;
  for (int i = 0; i < groups; ++i) {
    g[i] = digits % (below * kGroup) / below;
    below *= kGroup;
  }

  std::string out;
  if (g[3] != 0) {
    Append(out, g[3]);
    out += "조";
  }
  if (g[2] != 0) {
    out += ' ';
    Append(out, g[2]);
    out += "억";
  }
  if (g[1] != 0) {
    out += ' ';
    Append(out, g[1]);
    out += "만";
  }
  if (g[0] != 0) {
    out += ' ';
    Append(out, g[0]);
  }
  if (g[0] == 0 && g[1] == 0 && g[2] == 0 && g[3] == 0) out += " 0";
  out += unit;
  return out;
}

std::string PlainNumber(double value) {
  if (!std::isfinite(value)) return "0";
  // + 0.0 turns a truncated −0.3 into 0 rather than "-0".
  const double whole = std::trunc(value) + 0.0;
  return rt::WholeText(whole);
}

}  // namespace frog
