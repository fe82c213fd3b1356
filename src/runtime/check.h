// The runtime's misuse check: on in every build, because a check a release build drops protects nobody.
#pragma once

namespace rt {

// Prints where and what went wrong, then stops the program.
[[noreturn]] void CheckFailed(const char* condition, const char* message, const char* file, int line);

}  // namespace rt

// RT_CHECK(cond, "what the caller did wrong"): stops with the message when cond is false.
#define RT_CHECK(cond, message)                                              \
  do {                                                                       \
    if (!(cond)) ::rt::CheckFailed(#cond, message, __FILE__, __LINE__);       \
  } while (false)
