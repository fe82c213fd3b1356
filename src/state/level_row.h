// Tables indexed by a saved level: a progress file can hold anything (−5, 2.5, 1e300), so only a whole
// level inside the table picks a row; for anything else the caller gets none and shows and does nothing.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <span>

#include "runtime/types.h"

namespace frog {

// The level as a row number of a table of `count` rows, or none. A level within the tolerance of a
// whole number counts as that number, so arithmetic on levels never loses a row.
inline std::optional<std::size_t> LevelRowIndex(double level, std::size_t count) {
  if (!std::isfinite(level)) return std::nullopt;
  const double whole = std::round(level);
  if (std::fabs(level - whole) > rt::kTolerance || whole < 0 || whole >= static_cast<double>(count)) {
    return std::nullopt;
  }
  return static_cast<std::size_t>(whole);
}

// The row that `level` picks, or nullptr.
template <class T>
const T* LevelRow(std::span<const T> table, double level) {
  const std::optional<std::size_t> i = LevelRowIndex(level, table.size());
  return i ? &table[*i] : nullptr;
}

template <class T, std::size_t N>
const T* LevelRow(const std::array<T, N>& table, double level) {
  return LevelRow(std::span<const T>(table), level);
}

template <class T, std::size_t N>
const T* LevelRow(const T (&table)[N], double level) {
  return LevelRow(std::span<const T>(table), level);
}

}  // namespace frog
