// The game's own trigonometry: close to the true values over the whole circle, exact where the angle is a
// multiple of 90 degrees, and atan2's and hypot's answers for zeros, infinities and tiny numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "runtime/det_math.h"

namespace {

constexpr long double kPiL = 3.141592653589793238462643383279502884L;
constexpr double kInf = std::numeric_limits<double>::infinity();

// How many units in the last place of `truth` (rounded to double) `got` lies from it.
double Ulps(double got, long double truth) {
  // The unit is the gap from |t| up to the next double. When the true value is zero that gap is
  // the smallest denormal, so any nonzero answer scores an enormous count and the limit then
  // demands a plain zero.
  const double t = static_cast<double>(truth);
  const double ulp = std::nextafter(std::fabs(t), kInf) - std::fabs(t);
  return static_cast<double>(std::fabs(static_cast<long double>(got) - truth) / ulp);
}

// The reference reduces as the game does (exactly) and takes sinl/cosl on ±45 degrees in long double.
void Reference(double degrees, long double& s, long double& c) {
  // fmod is exact and keeps the sign of the angle, and k is the nearest multiple of 90. For -100
  // degrees r is -100, k is floor(-0.61) = -1 and -10 degrees is left over.
  const double r = std::fmod(degrees, 360.0);
  const double k = std::floor(r / 90.0 + 0.5);
  const long double x = static_cast<long double>(r - 90.0 * k) * kPiL / 180;
  const long double s0 = sinl(x), c0 = cosl(x);
  // % keeps the sign of k, so adding 4 and reducing again turns -1 into 3. For -100 degrees that
  // gives s = -cos(-10) and c = sin(-10), about -0.985 and -0.174.
  switch (((static_cast<int>(k) % 4) + 4) % 4) {
    case 0: s = s0, c = c0; break;
    case 1: s = c0, c = -s0; break;
    case 2: s = -s0, c = -c0; break;
    default: s = -c0, c = s0; break;
  }
}

TEST(DetMath, SinCosWithinTwoUlpOverTheCircleAndFarOut) {
  std::mt19937_64 rng(5);
  std::uniform_real_distribution<double> circle(-720, 720), far(-1e18, 1e18);
  double worst = 0;
  for (int i = 0; i < 200000; ++i) {
    // Every fourth angle is a far one. The rest of the first 7200 step through the circle by
    // tenths of a degree, and later ones are random within two turns.
    const double d = i % 4 == 3 ? far(rng) : i < 7200 ? i * 0.1 - 360 : circle(rng);
    long double s, c;
    Reference(d, s, c);
    worst = std::max({worst, Ulps(rt::SinDeg(d), s), Ulps(rt::CosDeg(d), c)});
    // Near the library's own value, which rounds the angle to radians first (so no ulps near a zero).
    if (std::fabs(d) <= 720) {
      // The allowance grows with the angle, to about 3.1e-15 at 720 degrees. Far angles are left
      // out because near 1e18 degrees neighbouring doubles in radians lie 2 apart, which makes the
      // library's value useless as a check.
      const double off = 2.3e-16 * (1 + std::fabs(d) * (M_PI / 180));  // its rounding of the radians
      ASSERT_NEAR(rt::SinDeg(d), std::sin(d * (M_PI / 180)), off) << d;
      ASSERT_NEAR(rt::CosDeg(d), std::cos(d * (M_PI / 180)), off) << d;
    }
  }
  EXPECT_LE(worst, 2.0);
}

TEST(DetMath, SinCosExactAtRightAngles) {
  struct Case {
    double degrees, sin, cos;
  } cases[] = {{0, 0, 1},      {90, 1, 0},     {180, 0, -1},   {270, -1, 0},    {360, 0, 1},
               {-90, -1, 0},   {-180, 0, -1},  {-270, 1, 0},   {450, 1, 0},     {-720, 0, 1},
               {9e15, 0, 1},   {1e300, 0, 1},  {36090, 1, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(rt::SinDeg(c.degrees), c.sin) << c.degrees;
    EXPECT_EQ(rt::CosDeg(c.degrees), c.cos) << c.degrees;
    // EXPECT_EQ takes -0 and 0 as equal, so the sign of a zero needs its own check. Negating a
    // zero sine, as the reference does at 180 degrees, would give -0.
    EXPECT_FALSE(std::signbit(rt::SinDeg(c.degrees)) && c.sin == 0) << c.degrees;
    EXPECT_FALSE(std::signbit(rt::CosDeg(c.degrees)) && c.cos == 0) << c.degrees;
  }
  EXPECT_TRUE(std::signbit(rt::SinDeg(-0.0)));
  EXPECT_TRUE(std::isnan(rt::SinDeg(kInf)));
  EXPECT_TRUE(std::isnan(rt::CosDeg(std::nan(""))));
}

TEST(DetMath, Atan2WithinThreeUlpAndTheLibrarysSigns) {
  std::mt19937_64 rng(9);
  std::uniform_real_distribution<double> coord(-1000, 1000);
  std::uniform_int_distribution<int> exponent(-1070, 1020);
  double worst = 0;
  for (int i = 0; i < 200000; ++i) {
    double y = coord(rng), x = coord(rng);
    // The exponents reach down into the denormals and high enough to overflow, so some coordinates
    // become infinite. Every fifteenth pair has both scaled.
    if (i % 3 == 0) y = std::ldexp(y, exponent(rng));
    if (i % 5 == 0) x = std::ldexp(x, exponent(rng));
    const long double truth = atan2l(y, x) * 180 / kPiL;
    // A denormal angle has fewer bits than its ulp count assumes.
    if (std::fabs(truth) >= std::numeric_limits<double>::min()) worst = std::max(worst, Ulps(rt::Atan2Deg(y, x), truth));
  }
  EXPECT_LE(worst, 3.0);

  const double zero = 0.0, nzero = -0.0;
  struct Case {
    double y, x;
  } cases[] = {{zero, zero},  {nzero, zero}, {zero, nzero}, {nzero, nzero}, {zero, -1},   {nzero, -1},
               {zero, 1},     {nzero, 1},    {1, zero},     {-1, nzero},    {kInf, kInf}, {-kInf, kInf},
               {kInf, -kInf}, {-kInf, -kInf}, {1, kInf},    {-1, -kInf},    {kInf, 1},    {-kInf, -1},
               {1, 1},        {-1, 1},       {1, -1},       {-1, -1},       {3, 4},       {4e-320, 3e-320}};
  for (const Case& c : cases) {
    const double want = static_cast<double>(atan2l(c.y, c.x) * 180 / kPiL);
    const double got = rt::Atan2Deg(c.y, c.x);
    EXPECT_NEAR(got, want, 1e-13) << c.y << ", " << c.x;
    // The sign bit tells 0 from -0, which the tolerance above cannot.
    EXPECT_EQ(std::signbit(got), std::signbit(want)) << c.y << ", " << c.x;
  }
  EXPECT_EQ(rt::Atan2Deg(1, 1), 45);
  EXPECT_EQ(rt::Atan2Deg(-1, -1), -135);
  EXPECT_EQ(rt::Atan2Deg(5, 0), 90);
  EXPECT_TRUE(std::isnan(rt::Atan2Deg(std::nan(""), 1)));
}

TEST(DetMath, HypotWithinOneAndAHalfUlpWithoutOverflowOrUnderflow) {
  std::mt19937_64 rng(3);
  std::uniform_real_distribution<double> coord(-1, 1);
  std::uniform_int_distribution<int> exponent(-1070, 1020);
  double worst = 0;
  for (int i = 0; i < 200000; ++i) {
    // Odd rounds draw the two sizes independently, so one side often dwarfs the other. Even rounds
    // make y a fraction of x, so both usually count.
    const double x = std::ldexp(coord(rng), exponent(rng)), y = i % 2 ? std::ldexp(coord(rng), exponent(rng))
                                                                       : coord(rng) * x;
    worst = std::max(worst, Ulps(rt::Hypot(x, y), hypotl(x, y)));
  }
  EXPECT_LE(worst, 1.5);
  EXPECT_EQ(rt::Hypot(3, 4), 5);
  // Squaring these directly would overflow to infinity, and squaring the pair below would
  // underflow to zero.
  EXPECT_EQ(rt::Hypot(-3e300, 4e300), 5e300);
  EXPECT_EQ(rt::Hypot(3e-320, 4e-320), 5e-320);
  EXPECT_EQ(rt::Hypot(0, -0.0), 0);
  EXPECT_FALSE(std::signbit(rt::Hypot(-0.0, -0.0)));
  EXPECT_EQ(rt::Hypot(-7, 0), 7);
  // An infinite side wins even over NaN, which otherwise carries through.
  EXPECT_EQ(rt::Hypot(kInf, std::nan("")), kInf);
  EXPECT_EQ(rt::Hypot(std::nan(""), -kInf), kInf);
  EXPECT_TRUE(std::isnan(rt::Hypot(std::nan(""), 1)));
  // The result, about 1.41e308, still fits in a double although the squares do not.
  EXPECT_EQ(rt::Hypot(1e308, 1e308), std::hypot(1e308, 1e308));
}

}  // namespace
