// Korean number words for the money counters (만, 억, 조) and plain whole numbers for the others.
#pragma once

#include <string>
#include <string_view>

namespace frog {

// " 1만 5000개": groups of four digits with their unit words, zero groups left out, a leading space
// whenever the 조 group is absent. Only the lowest sixteen digits count.
std::string NumberWords(double value, std::string_view unit);

// The value in decimal digits, without grouping or decimals ("20000"), a minus sign if negative.
std::string PlainNumber(double value);

}  // namespace frog
