// The trigonometry and lengths of the game's motion, computed by our own code in plain double arithmetic
// rather than by the C library: glibc and musl (the browser's) round some sin, cos, atan2 and hypot results
// one unit apart, and a fight's positions must be the same bytes in both builds. Within about 2 ulp of the
// true value (for results above the denormals); the same result on every IEEE double platform (built without contraction into FMA).
#pragma once

namespace rt {

// The sine and cosine of an angle in degrees. The angle is reduced modulo 360 exactly, so 90, 180, 270
// and their multiples give exactly 0 and ±1 however large the angle.
double SinDeg(double degrees);
double CosDeg(double degrees);
// The angle of the point (x, y) from the positive x axis, in degrees in [-180, 180], with atan2's signs
// for zeros and infinities (atan2(±0, -0) is ±180, atan2(±0, +0) is ±0).
double Atan2Deg(double y, double x);
// The length sqrt(x² + y²) without overflow or underflow on the way; infinite if either is infinite.
double Hypot(double x, double y);

}  // namespace rt
