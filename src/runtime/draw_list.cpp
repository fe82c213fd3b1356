// Canvas: the draw handlers' way of appending to a frame's draw list.
#include "runtime/draw_list.h"

#include <algorithm>

#include "runtime/view.h"

namespace rt {

// The drawing calls all end in Add, which appends a command stamped with the current layer and
// surround flag; the caller then fills in the payload its type names. Changing the layer or flag
// therefore affects later commands only. The reference Add returns points into the list's vector
// and holds only until the next append.
DrawCmd& Canvas::Add(DrawCmd::Type type) {
  DrawCmd& d = out_.emplace_back();
  d.type = type;
  d.layer = layer_;
  d.surround = surround_;
  return d;
}

void Canvas::Sprite(const SpriteCmd& cmd) { Add(DrawCmd::Type::kSprite).sprite = cmd; }

void Canvas::Text(const std::string& font, const std::string& text, double x, double y, Color color,
                  double alpha, double scale) {
  Add(DrawCmd::Type::kText).text = TextCmd{text, font, x, y, color, alpha, scale};
}

void Canvas::FittedText(const std::string& font, const std::string& text, double x, double y, double max_width,
                        Color color) {
  Text(font, text, x, y, color);
  out_.back().text.max_width = max_width;
}

void Canvas::FillRect(const Rect& r, Color color, double alpha) { AddRect(r, color, alpha, true); }

void Canvas::FrameRect(const Rect& r, Color color, double alpha) { AddRect(r, color, alpha, false); }

void Canvas::FillWindow(Color color, double alpha) {
  DrawCmd& d = Add(DrawCmd::Type::kRect);
  d.rect = RectCmd{Rect{0, 0, kViewWidth, kViewHeight}, color, alpha, true, true};
  // Set after Add, so the veil reaches the surround whatever SetSurround last said.
  d.surround = true;
}

void Canvas::AddRect(const Rect& r, Color color, double alpha, bool filled) {
  Add(DrawCmd::Type::kRect).rect = RectCmd{r, color, alpha, filled};
}

void Canvas::HealthBar(const Rect& r, double percent, Color back, Color empty, Color full, bool border) {
  const double p = std::clamp(percent, 0.0, 100.0) / 100.0;
  FillRect(r, back);
  if (p > 0) {
    Rect fill = r;
    // A bar from 100 to 300 at 25 percent is filled up to 100 + 200 * 0.25 = 150.
    fill.right = r.left + (r.right - r.left) * p;
    FillRect(fill, Blend(empty, full, p));
  }
  if (border) FrameRect(r, kBlack);
}

}  // namespace rt
