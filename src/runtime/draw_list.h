// What one frame drew, as plain commands: backends render it, the driver dumps its texts.
#pragma once

#include <string>
#include <vector>

#include "runtime/types.h"

namespace rt {

enum class Layer { kField, kScreen };

struct SpriteCmd {
  SpriteId sprite = kNoSprite;
  int frame = 0;
  double x = 0, y = 0;
  double xscale = 1, yscale = 1;
  double angle = 0;  // degrees, counter-clockwise
  double alpha = 1;
  Color tint = kWhite;
  bool additive = false;
};

struct TextCmd {
  std::string text;
  std::string font;
  double x = 0, y = 0;  // top-left of the text
  Color color = kBlack;
  double alpha = 1;
  double scale = 1;
  double max_width = 0;  // room pixels the text may take; a wider one is drawn smaller. 0: no limit
};

struct RectCmd {
  Rect rect;
  Color color = kBlack;
  double alpha = 1;
  bool filled = true;
  bool whole_window = false;  // fills all the window shows, whatever the rect says
};

struct DrawCmd {
  enum class Type { kSprite, kText, kRect } type = Type::kSprite;
  Layer layer = Layer::kField;
  // What is played is cut at the view's edges, so nothing of it shows in the surround of a window of
  // another shape; a command that belongs to the whole window (a veil over everything) is not.
  bool surround = false;
  SpriteCmd sprite;
  TextCmd text;
  RectCmd rect;
};

using DrawList = std::vector<DrawCmd>;

// Handed to draw handlers; appends to the frame's list in drawing order.
class Canvas {
 public:
  explicit Canvas(DrawList& out) : out_(out) {}
  void SetLayer(Layer layer) { layer_ = layer; }
  Layer layer() const { return layer_; }
  // Commands from here on may draw beyond the view, in the surround of a window of another shape.
  void SetSurround(bool on) { surround_ = on; }

  void Sprite(const SpriteCmd& cmd);
  void Text(const std::string& font, const std::string& text, double x, double y, Color color,
            double alpha = 1, double scale = 1);
  // A text that must stay within `max_width` room pixels from x: the backend draws a wider one smaller,
  // keeping its left edge and its middle line.
  void FittedText(const std::string& font, const std::string& text, double x, double y, double max_width,
                  Color color);
  void FillRect(const Rect& r, Color color, double alpha = 1);
  void FrameRect(const Rect& r, Color color, double alpha = 1);
  // Covers the whole window, the view and its surround: a veil over everything.
  void FillWindow(Color color, double alpha = 1);
  // A bar filled from the left by percent (0..100), its colour blended from `empty` to `full`.
  void HealthBar(const Rect& r, double percent, Color back, Color empty, Color full, bool border = true);

 private:
  void AddRect(const Rect& r, Color color, double alpha, bool filled);
  DrawCmd& Add(DrawCmd::Type type);
  DrawList& out_;
  Layer layer_ = Layer::kField;
  bool surround_ = false;
};

inline Color Blend(Color a, Color b, double t) {
  if (t < 0) t = 0;
  if (t > 1) t = 1;
  auto mix = [t](int u, int v) { return static_cast<std::uint8_t>(std::lround(u + (v - u) * t)); };
  return Color{mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b)};
}

}  // namespace rt
