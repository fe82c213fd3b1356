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

// The digits of t, whose last digit stands for 10^last.
void SetDigits(std::uint64_t t, int last, Digits* g) {
  char backwards[20];
  int n = 0;
  do {
    backwards[n++] = static_cast<char>('0' + t % 10);
    t /= 10;
  } while (t != 0);
  g->n = n;
  g->exp = n - 1 + last;
  for (int i = 0; i < n; ++i) g->d[i] = backwards[n - 1 - i];
}

// A whole number below 2^53 is its own digits, the shortest that read back: any shorter text lies a whole
// unit or more away, farther than half the gap to the next double. Made without printf, whose long double
// arithmetic is slow where it is emulated (WebAssembly), and the saves write such numbers every frame.
bool WholeDigits(double magnitude, Digits* g) {
  if (magnitude >= 9007199254740992.0 || magnitude != std::floor(magnitude)) return false;
  SetDigits(static_cast<std::uint64_t>(magnitude), 0, g);
  return true;
}

// The shortest digits of a number with a fraction, from 2^-16 to 2^52, in exact integer arithmetic: the
// value is m / 2^q, and k decimals that read back are the first k at which the nearest multiple of 10^-k
// lies within the value's rounding interval (closed where m is even, as reading rounds ties to even).
// False where that arithmetic would not fit 128 bits or two candidates tie: printf and strtod decide.
bool FractionDigits(double magnitude, Digits* g) {
  using Wide = unsigned __int128;
  const std::uint64_t bits = BitsOf(magnitude);
  const int biased = static_cast<int>(bits >> 52);
  const int q = 1075 - biased;
  if (biased == 0 || q <= 0 || q > 68) return false;
  const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
  // The interval's ends times 4 * 2^q: the gap below a power of two is half the gap above.
  const Wide upper = Wide{4} * m + 2, lower = Wide{4} * m - (m == std::uint64_t{1} << 52 ? 1 : 2);
  const bool closed = m % 2 == 0;
  auto reads_back = [&](std::uint64_t t, Wide ten) {
    const Wide at = Wide{t} << (q + 2);
    return closed ? at >= lower * ten && at <= upper * ten : at > lower * ten && at < upper * ten;
  };
  constexpr std::uint64_t kMostDigits = 100000000000000000;  // 10^17: seventeen digits always read back
  Wide ten = 1;
  for (int k = 1; k <= 20; ++k) {
    ten *= 10;
    const Wide scaled = Wide{m} * ten;
    const Wide below = scaled >> q, rest = scaled - (below << q);
    if (below >= kMostDigits) return false;
    const auto floor = static_cast<std::uint64_t>(below);
    const bool floor_ok = floor != 0 && reads_back(floor, ten);
    const bool ceil_ok = rest != 0 && reads_back(floor + 1, ten);
    if (!floor_ok && !ceil_ok) continue;
    const Wide half = Wide{1} << (q - 1);
    if (floor_ok && ceil_ok && rest == half) return false;
    SetDigits(floor_ok && (!ceil_ok || rest < half) ? floor : floor + 1, -k, g);
    return true;
  }
  return false;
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
  Digits g;
  const bool whole = WholeDigits(magnitude, &g);
  if (!whole && !FractionDigits(magnitude, &g)) g = Shortest(magnitude);
  const int all = g.n;  // a whole number's digits, trailing zeros and all
  while (g.n > 1 && g.d[g.n - 1] == '0') --g.n;

  // Scientific: d.ddde+XX, at least two exponent digits.
  char sci[40];
  int s = 0;
  sci[s++] = g.d[0];
  if (g.n > 1) {
    sci[s++] = '.';
    for (int i = 1; i < g.n; ++i) sci[s++] = g.d[i];
  }
  sci[s++] = 'e';
  sci[s++] = g.exp < 0 ? '-' : '+';
  const int e = std::abs(g.exp);
  if (e >= 100) sci[s++] = static_cast<char>('0' + e / 100);
  sci[s++] = static_cast<char>('0' + e / 10 % 10);
  sci[s++] = static_cast<char>('0' + e % 10);

  // Plain, written only when it is not longer: a whole number is written out exactly.
  const int f = g.exp < 0 ? g.n + 1 - g.exp : g.exp < g.n - 1 ? g.n + 1 : g.exp + 1;
  if (s < f) {
    for (int i = 0; i < s; ++i) *out++ = sci[i];
    return out;
  }
  if (whole && g.exp >= g.n - 1) {
    for (int i = 0; i < all; ++i) *out++ = g.d[i];
    return out;
  }
  if (g.exp >= g.n - 1) {
    char digits[48];
    const int w = std::snprintf(digits, sizeof digits, "%.0f", magnitude);
    for (int i = 0; i < w; ++i) *out++ = digits[i];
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
