// Helpers of the pinned-table tests: each of those holds the rows a game table must say, typed out on
// its own, and compares them column by column, so that a changed value fails with its row and column.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "common/kinds.h"

namespace frog::testing {

inline std::string NameOf(rt::KindId k) {
  return k >= 0 && k < kind::kCount ? kind::kNames[k] : k == kind::kNone ? "none" : "kind " + std::to_string(k);
}

// The code's row whose `field` names `k`, or nullptr.
template <class Table, class Row>
const Row* FindRow(const Table& rows, rt::KindId Row::*field, rt::KindId k) {
  for (const Row& r : rows) {
    if (r.*field == k) return &r;
  }
  return nullptr;
}

}  // namespace frog::testing

// One column of one row: `got` is the code's row, `want` the pinned one, `where` names the row.
#define PIN(got, want, column, where) EXPECT_EQ((got).column, (want).column) << (where) << ": " #column
#define PIN_TEXT(got, want, column, where) EXPECT_STREQ((got).column, (want).column) << (where) << ": " #column
#define PIN_KIND(got, want, column, where)                                                         \
  EXPECT_EQ(::frog::testing::NameOf((got).column), ::frog::testing::NameOf((want).column)) << (where) \
                                                                                              << ": " #column
