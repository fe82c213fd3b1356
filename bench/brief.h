// A brief run of the benchmarks (FROGMINE_BENCH_BRIEF set in the environment, as the test suite's run
// does) takes a hundredth of every count, at least one: it shows that each benchmark runs to its end,
// not how fast.
#pragma once

#include <algorithm>
#include <cstdlib>

namespace frog::bench {

inline int Brief(int count) {
  static const bool brief = std::getenv("FROGMINE_BENCH_BRIEF") != nullptr;
  return brief ? std::max(1, count / 100) : count;
}

}  // namespace frog::bench
