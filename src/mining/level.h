// Saved levels as table rows: a progress file can hold anything (−5, 2.5, 1e300), so only a whole
// level inside the table picks a row; anything else picks none and the caller shows and does nothing.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>
#include <span>

#include "runtime/types.h"

namespace frog {

// The level as an index into a table of `count` rows, or none.
inline std::optional<int> LevelIndex(double level, std::size_t count) {
  if (!std::isfinite(level)) return std::nullopt;
  const double whole = std::round(level);
  if (std::fabs(level - whole) > rt::kTolerance || whole < 0 || whole >= static_cast<double>(count)) {
    return std::nullopt;
  }
  return static_cast<int>(whole);
}

template <class Row>
const Row* RowAt(std::span<const Row> table, double level) {
  const std::optional<int> i = LevelIndex(level, table.size());
  return i ? &table[static_cast<std::size_t>(*i)] : nullptr;
}

// The dance party counts only while `dancetime` is on.
inline bool Dancing(double dancetime) { return rt::Near(dancetime, 1); }

}  // namespace frog
