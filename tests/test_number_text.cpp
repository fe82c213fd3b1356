// The number texts made without the library's floating-point to_chars and from_chars are byte for byte the
// library's: the saves and dumps of a platform without them must not differ from the desktop's.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "runtime/number_text.h"

namespace {

// Checks the portable number writer and reader in rt against std::to_chars and std::from_chars,
// taking the library's answer as the truth. Library and Portable turn one double into two strings
// that have to be equal, and FromBits makes doubles out of random bit patterns. The reading test
// gives both parsers hand-picked odd strings and library-made text. Seeds are fixed, so a failure
// comes back on the next run.
std::string Library(double v) {
  char buf[64];
  return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

// The string is cut where the writer says it stopped, so nothing rests on a closing zero. The
// longest shortest form, such as -1.7976931348623157e+308, takes 24 of the 64 characters.
std::string Portable(double v) {
  char buf[64];
  return std::string(buf, rt::WriteShortestPortable(buf, v));
}

double FromBits(std::uint64_t bits) {
  double v;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

TEST(NumberText, ShortestMatchesTheLibraryOnEdgesAndPowers) {
  constexpr double kMax = std::numeric_limits<double>::max();
  constexpr double kMin = std::numeric_limits<double>::min();
  constexpr double kTiny = std::numeric_limits<double>::denorm_min();
  std::vector<double> values = {0.0, -0.0, 1, -1, 0.1, 0.2, 0.3, 1.0 / 3, 2.0 / 3, 1e5, 1e-5, 123456, 1234567,
                                1e15, 1e16, 1e17, 1e21, 1e22, 1e23, 9007199254740993.0, 123456789012345680.0,
                                5e-324, kTiny, kMin, kMax, -kMax, 0.000123, 1.5e-7, 4.35, 29.999999999999996,
                                std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                                std::nan(""), -std::nan("")};
  // Whole numbers are written from their own digits below 2^53, by printf and strtod above.
  for (const double whole : {9007199254740991.0, 9007199254740992.0, 9007199254740994.0, 4503599627370497.0,
                             1e15 + 1, 123456789012345.0, 1e5, 1e6, 120000.0, 1200000.0, 99999.0, 100001.0}) {
    values.push_back(whole);
  }
  // Powers of two have a gap below them half the gap above: where the nearest short number misses.
  for (int e = -1074; e <= 1023; ++e) values.push_back(std::ldexp(1.0, e));
  // The game's own numbers: whole counts, prices with halves and tenths, percents.
  for (int i = -2000; i <= 2000; ++i) {
    values.push_back(i);
    // A product with 0.1 can miss the short decimal: 3 * 0.1 has to print as 0.30000000000000004,
    // not as 0.3.
    values.push_back(i * 0.1);
    values.push_back(i * 0.5 + 0.25);
    values.push_back(i * 1e14);
    values.push_back(i / 7.0);
  }
  // Text is compared, so 0 and -0 count as different and NaN can be matched; the bits identify the
  // value when its decimal form is in doubt.
  for (double v : values) EXPECT_EQ(Portable(v), Library(v)) << "bits " << rt::BitsOf(v);
}

TEST(NumberText, ShortestMatchesTheLibraryOnRandomBits) {
  std::mt19937_64 bits(30);
  std::uniform_real_distribution<double> unit(0, 1);
  for (int i = 0; i < 30000; ++i) {
    const double any = FromBits(bits());
    EXPECT_EQ(Portable(any), Library(any)) << "bits " << rt::BitsOf(any);
    // Numbers of everyday size, where plain and scientific notation compete.
    const double everyday = std::ldexp(unit(bits) + 0.5, static_cast<int>(bits() % 140) - 70);
    EXPECT_EQ(Portable(everyday), Library(everyday)) << "bits " << rt::BitsOf(everyday);
    // The exponent runs from 0 to 53, so these whole numbers reach from 0 to just under 1.5 *
    // 2^53, on both sides of where doubles stop holding each integer.
    const double whole = std::floor(std::ldexp(unit(bits) + 0.5, static_cast<int>(bits() % 54)));
    EXPECT_EQ(Portable(whole), Library(whole)) << "bits " << rt::BitsOf(whole);
  }
}

TEST(NumberText, ReadingMatchesTheLibrary) {
  // These probe where a number ends (1e+ is read as 1), what is refused (a leading + or space) and
  // rounding: 2.4e-324 and 2.5e-324 lie on either side of half the smallest subnormal.
  std::vector<std::string> texts = {"", "-", "1", "+1", " 1", "1 ", "1e", "1e+", "1E5", "1e5x", ".5", "5.", ".", "-.",
                                    "-.5e-3", "00012", "-0", "0e999999", "inf", "-infinity", "INFx", "infinit",
                                    "nan", "-nan", "NaN(123)", "nan(", "nan(1", "1e309", "-1e309", "1e-400",
                                    "5e-324", "2.4e-324", "2.5e-324", "1.7976931348623157e308",
                                    "1.7976931348623158e308", "1.7976931348623159e308", "0x10", "12abc", "1.2.3",
                                    "1e-5e5", "e5", "--1", "3.14159265358979323846264338327950288",
                                    std::string(400, '9'), "0." + std::string(400, '0') + "1",
                                    "4.9406564584124654e-324", "2.2250738585072011e-308"};
  std::mt19937_64 bits(31);
  for (int i = 0; i < 20000; ++i) texts.push_back(Library(FromBits(bits())));
  for (const std::string& t : texts) {
    // Both start at -7 because from_chars leaves its target alone on failure; a portable reader
    // that wrote something there would no longer match.
    double want = -7, got = -7;
    const auto lib = std::from_chars(t.data(), t.data() + t.size(), want);
    const rt::ReadResult ours = rt::ReadNumberPortable(t.data(), t.data() + t.size(), got);
    EXPECT_EQ(ours.ptr - t.data(), lib.ptr - t.data()) << t;
    EXPECT_EQ(ours.ec, lib.ec) << t;
    if (std::isnan(want)) {
      EXPECT_TRUE(std::isnan(got) && std::signbit(got) == std::signbit(want)) << t;
    } else {
      // Comparing bits tells -0 from 0, which == would not.
      EXPECT_EQ(rt::BitsOf(got), rt::BitsOf(want)) << t;
    }
  }
}

TEST(NumberText, WholeTextIsPlainDigits) {
  for (double v : {0.0, 7.0, -12.0, 1e15, 123456789012345680.0, 1e22, 1e23, std::numeric_limits<double>::max()}) {
    // The largest double has 309 digits in fixed form. The digits are those of the exact value:
    // 1e23 comes out as 99999999999999991611392.
    char buf[400];
    const std::string lib(buf, std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 0).ptr);
    EXPECT_EQ(rt::WholeText(v), lib);
  }
}

}  // namespace
