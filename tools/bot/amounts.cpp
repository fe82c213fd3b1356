// Korean number words read back into numbers.
#include "bot/amounts.h"

#include <string>

namespace bot {

namespace {

// The UTF-8 bytes of the number words.
constexpr std::string_view kCheon = "천";

// The words that close a group of four digits.
struct Unit {
  std::string_view word;
  double value;
};
constexpr Unit kUnits[] = {{"만", 1e4}, {"억", 1e8}, {"조", 1e12}};

const Unit* UnitAt(std::string_view text) {
  for (const Unit& u : kUnits) {
    if (text.starts_with(u.word)) return &u;
  }
  return nullptr;
}

}  // namespace

std::optional<double> ParseAmount(std::string_view text) {
  double total = 0;  // closed groups of 만, 억, 조
  double group = 0;  // the group below 만 being read, thousands included
  double digits = 0;
  bool in_digits = false, any = false;
  auto close_group = [&](double unit) {
    const double g = group + (in_digits ? digits : 0);
    total += (g == 0 ? 1 : g) * unit;
    group = digits = 0;
    in_digits = false;
  };
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      digits = digits * 10 + (c - '0');
      in_digits = any = true;
      ++i;
      continue;
    }
    const std::string_view rest = text.substr(i);
    if (rest.starts_with(kCheon)) {
      group += (in_digits ? digits : 1) * 1000;
      digits = 0;
      in_digits = false;
      any = true;
      i += kCheon.size();
    } else if (const Unit* unit = UnitAt(rest)) {
      close_group(unit->value);
      any = true;
      i += unit->word.size();
    } else {
      // Anything else ends a run of digits: "1만 5000개" is two groups.
      if (in_digits) {
        group += digits;
        digits = 0;
        in_digits = false;
      }
      ++i;
    }
  }
  if (!any) return std::nullopt;
  return total + group + (in_digits ? digits : 0);
}

}  // namespace bot
