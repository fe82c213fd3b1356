// Canvas: the draw handlers' way of appending to a frame's draw list.
#include "runtime/draw_list.h"

#include <algorithm>

namespace rt {

void Canvas::Sprite(const SpriteCmd& cmd) {
  DrawCmd d;
  d.type = DrawCmd::Type::kSprite;
  d.layer = layer_;
  d.sprite = cmd;
  out_.push_back(std::move(d));
}

void Canvas::Text(const std::string& font, const std::string& text, double x, double y, Color color,
                  double alpha, double scale) {
  DrawCmd d;
  d.type = DrawCmd::Type::kText;
  d.layer = layer_;
  d.text = TextCmd{text, font, x, y, color, alpha, scale};
  out_.push_back(std::move(d));
}

void Canvas::FittedText(const std::string& font, const std::string& text, double x, double y, double max_width,
                        Color color) {
  Text(font, text, x, y, color);
  out_.back().text.max_width = max_width;
}

void Canvas::FillRect(const Rect& r, Color color, double alpha) { AddRect(r, color, alpha, true); }

void Canvas::FrameRect(const Rect& r, Color color, double alpha) { AddRect(r, color, alpha, false); }

void Canvas::AddRect(const Rect& r, Color color, double alpha, bool filled) {
  DrawCmd d;
  d.type = DrawCmd::Type::kRect;
  d.layer = layer_;
  d.rect = RectCmd{r, color, alpha, filled};
  out_.push_back(std::move(d));
}

void Canvas::HealthBar(const Rect& r, double percent, Color back, Color empty, Color full, bool border) {
  const double p = std::clamp(percent, 0.0, 100.0) / 100.0;
  FillRect(r, back);
  if (p > 0) {
    Rect fill = r;
    fill.right = r.left + (r.right - r.left) * p;
    FillRect(fill, Blend(empty, full, p));
  }
  if (border) FrameRect(r, kBlack);
}

}  // namespace rt
