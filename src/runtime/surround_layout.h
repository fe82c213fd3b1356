// Where pictures go in output pixels, for every backend alike: a picture's drawn size, mirroring and origin,
// and where a picture drawn in the view goes on into the surround of a window of another shape (the same
// pieces, filled in the same places).
#pragma once

#include <algorithm>
#include <cmath>

#include "runtime/assets.h"
#include "runtime/draw_list.h"

namespace rt {

struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
};

// A picture's length on one axis when drawn: whole output pixels, at least one, at most 8192.
inline int DrawnPixels(double length, double scale) {
  return std::clamp(static_cast<int>(std::lround(length * scale)), 1, 8192);
}

// A rectangle of view coordinates times the scale, its edges on the nearest output pixels.
inline PixelRect ToPixels(double x, double y, double w, double h) {
  const int left = static_cast<int>(std::lround(x)), top = static_cast<int>(std::lround(y));
  return PixelRect{left, top, static_cast<int>(std::lround(x + w)) - left, static_cast<int>(std::lround(y + h)) - top};
}

// A picture as drawn at `scale`: its size in output pixels, its mirroring, and its origin in the box as
// drawn (the place that stands at the instance's x and y).
struct PicturePlace {
  int w, h;
  bool flip_x, flip_y;
  double pivot_x, pivot_y;
};
inline PicturePlace PlacePicture(const SpriteInfo& info, double xscale, double yscale, double scale) {
  const double ax = std::fabs(xscale), ay = std::fabs(yscale);
  const bool flip_x = xscale < 0, flip_y = yscale < 0;
  return PicturePlace{DrawnPixels(info.width * ax, scale), DrawnPixels(info.height * ay, scale), flip_x, flip_y,
                      (flip_x ? info.width - info.origin_x : info.origin_x) * ax * scale,
                      (flip_y ? info.height - info.origin_y : info.origin_y) * ay * scale};
}

// An instance's angle (degrees counter-clockwise) as clockwise degrees from 0 up to 360.
inline double Clockwise(double angle) { return std::fmod(std::fmod(-angle, 360) + 360, 360); }

// A picture that is turned once and kept (where nothing turns it as it draws) is kept for each half degree.
inline double HalfDegrees(double clockwise) { return std::fmod(std::round(clockwise * 2) / 2, 360); }

// A picture goes on into the surround only as it stands: unturned and unmirrored.
inline bool GoesOnBeyond(const SpriteInfo& info, const SpriteCmd& cmd) {
  return info.surround.any() && cmd.angle == 0 && cmd.xscale > 0 && cmd.yscale > 0;
}

struct SurroundPiece {
  SpriteId sprite;
  int frame;
  double xscale, yscale;  // negative: mirrored, as every other repeat is
  PixelRect at;
};

struct SurroundFill {
  PixelRect at;
  Color color;
  double alpha;
};

// The pieces of `cmd`'s surround round where it was drawn (`base`, output pixels, at `scale` output pixels
// a room pixel), each given to piece() only where an output of out_w × out_h shows it, so a window of the
// view's own shape draws none; then the fills past them, to fill().
template <class PieceFn, class FillFn>
void LayOutSurround(const Assets& assets, const SpriteInfo& info, const SpriteCmd& cmd, double scale,
                    const PixelRect& base, int out_w, int out_h, PieceFn&& piece, FillFn&& fill) {
  const Surround& s = info.surround;
  constexpr int kMostRepeats = 64;
  for (int side = 0; side < 4; ++side) {
    const bool across = side == Surround::kLeft || side == Surround::kRight;
    const bool before = side == Surround::kLeft || side == Surround::kTop;
    // How far the pieces reach from the picture's edge, in output pixels.
    int reach = 0;
    if (const SpriteId p = s.piece[side]; p != kNoSprite && !assets.sprite(p).frames.empty()) {
      const SpriteInfo& pi = assets.sprite(p);
      const int repeats = s.beyond[side].set ? 1 : kMostRepeats;
      for (int k = 0; k < repeats; ++k) {
        const bool mirrored = k % 2 == 1;
        const double xs = across && mirrored ? -cmd.xscale : cmd.xscale;
        const double ys = !across && mirrored ? -cmd.yscale : cmd.yscale;
        const int size = across ? DrawnPixels(pi.width * std::fabs(xs), scale) : DrawnPixels(pi.height * std::fabs(ys), scale);
        PixelRect at = base;
        if (across) {
          at.w = size;
          at.x = before ? base.x - reach - size : base.x + base.w + reach;
        } else {
          at.h = size;
          at.y = before ? base.y - reach - size : base.y + base.h + reach;
        }
        reach += size;
        if (at.x < out_w && at.y < out_h && at.x + at.w > 0 && at.y + at.h > 0) {
          piece(SurroundPiece{p, std::clamp(cmd.frame, 0, static_cast<int>(pi.frames.size()) - 1), xs, ys, at});
        }
        const bool past_edge = across ? (before ? at.x <= 0 : at.x + at.w >= out_w) : (before ? at.y <= 0 : at.y + at.h >= out_h);
        if (past_edge || size <= 0) break;
      }
    }
    if (!s.beyond[side].set) continue;
    PixelRect rest = base;
    if (across) {
      rest.x = before ? 0 : base.x + base.w + reach;
      rest.w = before ? base.x - reach : out_w - rest.x;
    } else {
      rest.y = before ? 0 : base.y + base.h + reach;
      rest.h = before ? base.y - reach : out_h - rest.y;
    }
    if (rest.w > 0 && rest.h > 0) fill(SurroundFill{rest, s.beyond[side].color, s.beyond[side].alpha * cmd.alpha});
  }
}

}  // namespace rt
