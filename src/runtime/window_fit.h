// How a window of any shape shows the view: the whole view, as large as it fits, centred, and the room
// around it filling the rest of the window. The view's coordinates stay as they are; what the window shows
// beyond them on the sides (a wide window) or above and below (a tall one) is the surround, where the
// rooms' own pictures go on but nothing is played.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

#include "runtime/types.h"
#include "runtime/view.h"
#include "runtime/world.h"

namespace rt {

struct WindowFit {
  double scale = 1;                  // output pixels per room pixel
  double offset_x = 0, offset_y = 0; // where room (0, 0) lands, in whole output pixels
  Rect visible;                      // the part of the room the window shows, in room coordinates
};

// The fit of the view into a window of w × h output pixels.
inline WindowFit FitWindow(int w, int h) {
  WindowFit fit;
  if (w <= 0 || h <= 0) return fit;
  fit.scale = std::min(static_cast<double>(w) / kViewWidth, static_cast<double>(h) / kViewHeight);
  fit.offset_x = std::round((w - kViewWidth * fit.scale) / 2);
  fit.offset_y = std::round((h - kViewHeight * fit.scale) / 2);
  fit.visible = Rect{-fit.offset_x / fit.scale, -fit.offset_y / fit.scale, (w - fit.offset_x) / fit.scale,
                     (h - fit.offset_y) / fit.scale};
  return fit;
}

// Where the game is played: touches count only here.
inline bool InPlayArea(double x, double y) { return x >= 0 && x < kViewWidth && y >= 0 && y < kViewHeight; }

// What a pointer event at room (x, y) of the window becomes for the game. A press or a move in the
// surround touches nothing there; a held pointer that slides on into the play area moves there as
// anywhere; a release always counts, wherever it is, so the pointer never stays down.
inline std::optional<PointerEvent> PointerFromWindow(PointerEvent::Type type, double x, double y) {
  if (type == PointerEvent::Type::kRelease) return PointerEvent{type, 0, 0};
  if (!InPlayArea(x, y)) return std::nullopt;
  return PointerEvent{type, x, y};
}

}  // namespace rt
