// Polynomials on small ranges after exact reductions: each step is an IEEE operation (+ − × ÷ sqrt, fmod,
// floor) that every conforming platform rounds alike.
#include "runtime/det_math.h"

#include <cmath>
#include <limits>

namespace rt {

namespace {

constexpr double kDegToRad = 0.017453292519943295;
constexpr double kRadToDeg = 57.29577951308232;

// sin x for |x| <= pi/4: x + x·z·P(z), z = x², the Taylor series to x^19 (the next term is below 2^-70 · x).
double KernelSin(double x) {
  const double z = x * x;
  const double p =
      -0.16666666666666666 +
      z * (0.008333333333333333 +
           z * (-0.0001984126984126984 +
                z * (2.7557319223985893e-06 +
                     z * (-2.505210838544172e-08 +
                          z * (1.6059043836821613e-10 +
                               z * (-7.647163731819816e-13 +
                                    z * (2.8114572543455206e-15 + z * -8.22063524662433e-18)))))));
  return x + x * (z * p);
}

// cos x for |x| <= pi/4: 1 − z/2 + z²·Q(z), to x^20; the 1 − z/2 is summed with its rounding error kept.
double KernelCos(double x) {
  const double z = x * x;
  const double q =
      0.041666666666666664 +
      z * (-0.001388888888888889 +
           z * (2.48015873015873e-05 +
                z * (-2.755731922398589e-07 +
                     z * (2.08767569878681e-09 +
                          z * (-1.1470745597729725e-11 +
                               z * (4.779477332387385e-14 +
                                    z * (-1.5619206968586225e-16 + z * 4.110317623312165e-19)))))));
  const double hz = 0.5 * z;
  const double w = 1.0 - hz;
  return w + (((1.0 - w) - hz) + (z * z) * q);
}

struct SinCos {
  double sin, cos;
};

SinCos SinCosDeg(double degrees) {
  if (!std::isfinite(degrees)) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    return {nan, nan};
  }
  // fmod is exact; r − 90k is exact too (Sterbenz: r and 90k are within a factor of two for k != 0).
  const double r = std::fmod(degrees, 360.0);
  const double k = std::floor(r / 90.0 + 0.5);
  const double t = r - 90.0 * k;  // in [-45, 45]
  if (degrees == 0) return {degrees, 1};  // sin −0 is −0
  double s = 0, c = 1;
  if (t != 0) {
    const double x = t * kDegToRad;
    s = KernelSin(x);
    c = KernelCos(x);
  }
  // + 0.0 turns an exact −0 (sin 180, cos 90) into +0: only sin −0 keeps its sign.
  switch (((static_cast<int>(k) % 4) + 4) % 4) {
    case 0: return {s, c};
    case 1: return {c, -s + 0.0};
    case 2: return {-s + 0.0, -c};
    default: return {-c, s};
  }
}

// atan t in degrees for t in [0, 1]: t near c in {1/4, 1/2, 3/4, 1} is moved to u = (t − c)/(1 + t·c)
// (t − c exact by Sterbenz), |u| <= 1/8, and atan u summed to u^21 (the next term is below 2^-66 · u).
double AtanUnitDeg(double t) {
  double base = 0, u = t;
  if (t > 0.125) {
    const double c = std::floor(t * 4.0 + 0.5) * 0.25;
    u = (t - c) / (1.0 + t * c);
    base = c == 0.25 ? 14.036243467926479 : c == 0.5 ? 26.56505117707799 : c == 0.75 ? 36.86989764584402 : 45.0;
  }
  const double z = u * u;
  const double p =
      -0.3333333333333333 +
      z * (0.2 +
           z * (-0.14285714285714285 +
                z * (0.1111111111111111 +
                     z * (-0.09090909090909091 +
                          z * (0.07692307692307693 +
                               z * (-0.06666666666666667 +
                                    z * (0.058823529411764705 +
                                         z * (-0.05263157894736842 + z * 0.047619047619047616))))))));
  const double atan_u = u + u * (z * p);
  return base + atan_u * kRadToDeg;
}

}  // namespace

double SinDeg(double degrees) { return SinCosDeg(degrees).sin; }
double CosDeg(double degrees) { return SinCosDeg(degrees).cos; }

double Atan2Deg(double y, double x) {
  if (std::isnan(x) || std::isnan(y)) return x + y;
  const double ax = std::fabs(x), ay = std::fabs(y);
  const bool left = std::signbit(x);
  double a;
  if (ay == 0) {
    a = left ? 180 : 0;
  } else if (std::isinf(ax) && std::isinf(ay)) {
    a = left ? 135 : 45;
  } else {
    if (ay > ax) {
      a = 90.0 - AtanUnitDeg(ax / ay);
    } else if (ay < ax * 0x1p-30) {
      // atan t is t here to the last bit; scaled by a power of two so a tiny y/x keeps its bits.
      const double s = ax < 0x1p400 ? 0x1p600 : 1.0;
      a = (ay * s * kRadToDeg) / (ax * s);
    } else {
      a = AtanUnitDeg(ay / ax);
    }
    if (left) a = 180.0 - a;
  }
  return std::copysign(a, y);
}

double Hypot(double x, double y) {
  double ax = std::fabs(x), ay = std::fabs(y);
  if (std::isinf(ax) || std::isinf(ay)) return std::numeric_limits<double>::infinity();
  if (std::isnan(ax) || std::isnan(ay)) return ax + ay;
  const double big = ax > ay ? ax : ay;
  if (big == 0) return 0;
  // Powers of two scale exactly: squares of big values would overflow, of tiny ones underflow. Where the
  // scaling loses bits of the smaller one, it is too small to change the sum.
  double scale = 1;
  if (big > 0x1p500) {
    ax *= 0x1p-600;
    ay *= 0x1p-600;
    scale = 0x1p600;
  } else if (big < 0x1p-500) {
    ax *= 0x1p600;
    ay *= 0x1p600;
    scale = 0x1p-600;
  }
  return std::sqrt(ax * ax + ay * ay) * scale;
}

}  // namespace rt
