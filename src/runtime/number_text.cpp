// Number texts made the way the standard library's to_chars and from_chars make them, with a fallback of
// printf and strtod where the library lacks the floating-point ones.
#include "runtime/number_text.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cctype>
#include <cstdlib>

namespace rt {
namespace {

// A positive finite number as decimal digits d0.d1d2... times 10^exp.
struct Digits {
  char d[24];
  int n = 0;
  int exp = 0;
};

bool ReadsBack(const Digits& g, double magnitude) {
  char text[40];
  int k = 0;
  text[k++] = g.d[0];
  if (g.n > 1) {
    text[k++] = '.';
    for (int i = 1; i < g.n; ++i) text[k++] = g.d[i];
  }
  std::snprintf(text + k, sizeof text - k, "e%d", g.exp);
  return std::strtod(text, nullptr) == magnitude;
}

// The `n` significant digits printf rounds to, and what they read back as.
Digits Rounded(double magnitude, int n, double* reads_as) {
  char text[40];
  std::snprintf(text, sizeof text, "%.*e", n - 1, magnitude);
  *reads_as = std::strtod(text, nullptr);
  Digits g;
  const char* p = text;
  for (; *p != 'e'; ++p) {
    if (*p != '.') g.d[g.n++] = *p;
  }
  g.exp = std::atoi(p + 1);
  return g;
}

// One unit more or less in the last digit; false where that leaves fewer digits.
bool Step(Digits& g, int by) {
  int i = g.n - 1;
  if (by > 0) {
    while (i >= 0 && g.d[i] == '9') g.d[i--] = '0';
    if (i < 0) {
      g.d[0] = '1';  // 99.9 -> 100: the zeros that follow go when trailing zeros do
      ++g.exp;
      return true;
    }
    ++g.d[i];
    return true;
  }
  while (i >= 0 && g.d[i] == '0') g.d[i--] = '9';
  if (i < 0 || (i == 0 && g.d[0] == '1')) return false;
  --g.d[i];
  return true;
}

// The fewest digits that read back. Where the nearest n-digit number misses, its neighbour on the far side
// may still hit: at a power of two the gap below is half the gap above.
Digits Shortest(double magnitude) {
  double got = 0;
  for (int n = 1; n < 17; ++n) {
    Digits g = Rounded(magnitude, n, &got);
    if (got == magnitude) return g;
    Digits other = g;
    if (Step(other, got < magnitude ? 1 : -1) && ReadsBack(other, magnitude)) return other;
  }
  return Rounded(magnitude, 17, &got);
}

char* Append(char* out, const char* text) {
  while (*text) *out++ = *text++;
  return out;
}

}  // namespace

char* WriteShortestPortable(char* out, double value) {
  if (std::isnan(value)) return Append(out, std::signbit(value) ? "-nan" : "nan");
  if (std::signbit(value)) *out++ = '-';
  if (std::isinf(value)) return Append(out, "inf");
  if (value == 0) return Append(out, "0");
  const double magnitude = std::fabs(value);
  Digits g = Shortest(magnitude);
  while (g.n > 1 && g.d[g.n - 1] == '0') --g.n;

  // Scientific: d.ddde+XX, at least two exponent digits.
  char sci[40];
  int s = 0;
  sci[s++] = g.d[0];
  if (g.n > 1) {
    sci[s++] = '.';
    for (int i = 1; i < g.n; ++i) sci[s++] = g.d[i];
  }
  s += std::snprintf(sci + s, sizeof sci - s, "e%c%02d", g.exp < 0 ? '-' : '+', std::abs(g.exp));

  // Plain, written only when it is not longer: a whole number is written out exactly.
  const int f = g.exp < 0 ? g.n + 1 - g.exp : g.exp < g.n - 1 ? g.n + 1 : g.exp + 1;
  if (s < f) {
    for (int i = 0; i < s; ++i) *out++ = sci[i];
    return out;
  }
  if (g.exp >= g.n - 1) {
    char whole[48];
    const int w = std::snprintf(whole, sizeof whole, "%.0f", magnitude);
    for (int i = 0; i < w; ++i) *out++ = whole[i];
    return out;
  }
  if (g.exp < 0) {
    *out++ = '0';
    *out++ = '.';
    for (int i = 0; i < -g.exp - 1; ++i) *out++ = '0';
    for (int i = 0; i < g.n; ++i) *out++ = g.d[i];
    return out;
  }
  for (int i = 0; i < g.n; ++i) {
    *out++ = g.d[i];
    if (i == g.exp) *out++ = '.';
  }
  return out;
}

char* WriteShortest(char* out, double value) {
#if defined(__cpp_lib_to_chars)
  return std::to_chars(out, out + 32, value).ptr;
#else
  return WriteShortestPortable(out, value);
#endif
}

std::string WholeText(double value) {
  char buf[400];  // the largest double has 309 digits
  const int n = std::snprintf(buf, sizeof buf, "%.0f", value);  // printf rounds exactly, as to_chars does
  return std::string(buf, static_cast<std::size_t>(n));
}

ReadResult ReadNumberPortable(const char* first, const char* last, double& value) {
  const char* p = first;
  const bool negative = p < last && *p == '-';
  if (negative) ++p;
  auto word = [&](const char* w) {
    const char* q = p;
    for (; *w; ++w, ++q) {
      if (q == last || (*q | 0x20) != *w) return static_cast<const char*>(nullptr);
    }
    return q;
  };
  if (const char* q = word("inf")) {
    p = q;
    if (const char* r = word("inity")) p = r;
    value = negative ? -HUGE_VAL : HUGE_VAL;
    return {p, std::errc()};
  }
  if (const char* q = word("nan")) {
    p = q;
    if (p < last && *p == '(') {
      const char* r = p + 1;
      while (r < last && (std::isalnum(static_cast<unsigned char>(*r)) || *r == '_')) ++r;
      if (r < last && *r == ')') p = r + 1;
    }
    value = std::copysign(NAN, negative ? -1.0 : 1.0);
    return {p, std::errc()};
  }
  int digits = 0;
  bool nonzero = false;
  auto run = [&] {
    while (p < last && *p >= '0' && *p <= '9') {
      nonzero |= *p != '0';
      ++digits;
      ++p;
    }
  };
  run();
  if (p < last && *p == '.') {
    ++p;
    run();
  }
  if (digits == 0) return {first, std::errc::invalid_argument};
  if (p < last && (*p == 'e' || *p == 'E')) {
    const char* q = p + 1;
    if (q < last && (*q == '+' || *q == '-')) ++q;
    if (q < last && *q >= '0' && *q <= '9') {
      while (q < last && *q >= '0' && *q <= '9') ++q;
      p = q;
    }
  }
  const std::string text(first, p);
  const double got = std::strtod(text.c_str(), nullptr);
  if (std::isinf(got) || (got == 0 && nonzero)) return {p, std::errc::result_out_of_range};
  value = got;
  return {p, std::errc()};
}

ReadResult ReadNumber(const char* first, const char* last, double& value) {
#if defined(__cpp_lib_to_chars)
  const auto [ptr, ec] = std::from_chars(first, last, value);
  return {ptr, ec};
#else
  return ReadNumberPortable(first, last, value);
#endif
}

}  // namespace rt
