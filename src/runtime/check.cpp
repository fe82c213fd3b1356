// The misuse check's report.
#include "runtime/check.h"

#include <cstdio>
#include <cstdlib>

namespace rt {

// Writes the message, condition and place to stderr, flushes it, then aborts, so it never returns.
void CheckFailed(const char* condition, const char* message, const char* file, int line) {
  std::fprintf(stderr, "frogmine: %s (%s failed at %s:%d)\n", message, condition, file, line);
  std::fflush(stderr);
  std::abort();
}

}  // namespace rt
