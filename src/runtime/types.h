// Small value types shared by the whole runtime: ids, colours, the comparison tolerance.
#pragma once

#include <cmath>
#include <cstdint>

namespace rt {

using InstId = std::uint32_t;  // 0 never names an instance
using KindId = int;            // index into the kind table; -1 is no kind
using SpriteId = int;          // index into the sprite table; -1 is no sprite
using RoomId = int;

constexpr InstId kNoInstance = 0;
constexpr KindId kNoKind = -1;
constexpr SpriteId kNoSprite = -1;
constexpr int kTimerCount = 12;

// Opacities and scales stepped by 0.02 or 0.05 must still meet their targets.
constexpr double kTolerance = 0.00001;

inline bool Near(double a, double b) { return std::fabs(a - b) < kTolerance; }
inline bool AtLeast(double a, double b) { return a > b - kTolerance; }
inline bool AtMost(double a, double b) { return a < b + kTolerance; }

struct Color {
  std::uint8_t r = 255, g = 255, b = 255;
  friend bool operator==(Color, Color) = default;
};

constexpr Color kWhite{255, 255, 255};
constexpr Color kBlack{0, 0, 0};
constexpr Color kYellow{255, 255, 0};

struct Rect {
  double left = 0, top = 0, right = 0, bottom = 0;
  bool Contains(double x, double y) const { return x >= left && x <= right && y >= top && y <= bottom; }
  bool Overlaps(const Rect& o) const {
    return left <= o.right && o.left <= right && top <= o.bottom && o.top <= bottom;
  }
  double CentreX() const { return (left + right) / 2; }
  double CentreY() const { return (top + bottom) / 2; }
};

}  // namespace rt
