// Tables indexed by a saved level. A progress file can hold anything (−5, 2.5, 1e300, nan), so a
// level reads as the nearest row of its table: the stored value itself is left as the file holds it,
// and the game never stalls on a level it does not know.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <span>

#include "runtime/check.h"
#include "runtime/types.h"

namespace frog {

// The row of a table of `count` rows nearest to `level`; a level that is no number at all reads as row 0.
inline std::size_t LevelRowIndex(double level, std::size_t count) {
  RT_CHECK(count > 0, "a level table has at least one row");
  if (std::isnan(level)) return 0;
  const double whole = std::clamp(std::round(level), 0.0, static_cast<double>(count - 1));
  return static_cast<std::size_t>(whole);
}

template <class T>
const T& LevelRow(std::span<const T> table, double level) {
  return table[LevelRowIndex(level, table.size())];
}

template <class T, std::size_t N>
const T& LevelRow(const std::array<T, N>& table, double level) {
  return LevelRow(std::span<const T>(table), level);
}

template <class T, std::size_t N>
const T& LevelRow(const T (&table)[N], double level) {
  return LevelRow(std::span<const T>(table), level);
}

// For the few readers that must do nothing outside the table: the row of a whole level within the
// tolerance, or nullptr.
template <class T, std::size_t N>
const T* ExactLevelRow(const std::array<T, N>& table, double level) {
  if (!std::isfinite(level)) return nullptr;
  const double whole = std::round(level);
  if (std::fabs(level - whole) > rt::kTolerance || whole < 0 || whole >= static_cast<double>(N)) return nullptr;
  return &table[static_cast<std::size_t>(whole)];
}

}  // namespace frog
