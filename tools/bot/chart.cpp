// The balance report's chart: axes with round ticks, anti-aliased curves, legends and marks, drawn on a
// software surface with SDL2_ttf's text and saved by SDL2_image, so it needs no display.
#include "bot/chart.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "runtime/sdl/font_file.h"

namespace bot {

namespace {

using Rgb = std::array<std::uint8_t, 3>;
// Turns a Chart into a PNG: the size is checked, the fonts are opened, and everything is drawn on
// one 32-bit surface, which is then saved and freed. Drawing first settles a y axis for each panel
// and one x axis for them all; an axis maps a value to a fraction of its plot box, and pixel
// columns and rows follow from that. Panels are painted back to front, so the order of the drawing
// calls decides what hides what. Failures come back as false with a reason in an optional string.
constexpr Rgb kInk{33, 37, 41}, kMuted{108, 117, 125}, kGrid{226, 229, 233}, kGridMinor{242, 243, 245};
constexpr Rgb kFrame{173, 181, 189}, kMarkLine{140, 140, 140}, kPaper{255, 255, 255};

constexpr int kMinWidth = 360, kMaxWidth = 6000, kMinPanelHeight = 140, kMaxPanelHeight = 3000;
constexpr long long kMaxPixels = 60'000'000;  // a quarter of a gigabyte of surface
constexpr int kPad = 18, kTitleHeight = 46;
constexpr int kPanelHeader = 30;  // the panel's title, above its plot
constexpr int kPanelGap = 18;     // under each plot, before the next panel's title
constexpr int kFooter = 58;       // the x ticks' labels and the x label under the last plot
constexpr int kMarkRow = 18, kMaxMarkRows = 4;
constexpr int kSpill = 3;         // a curve along the plot's edge keeps its full width
constexpr double kLineRadius = 1.25, kDotRadius = 3.0;

struct Box {
  int x = 0, y = 0, w = 0, h = 0;
  int Right() const { return x + w; }
  int Bottom() const { return y + h; }
  // The right and bottom edges lie outside, so boxes side by side never both hold a point.
  bool Holds(double px, double py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

struct Pt {
  double x, y;
};

// Callers may pass null when they don't want the reason.
void Fail(std::string* why, const std::string& text) {
  if (why) *why = text;
}

// The pitch is in bytes and can be more than four times the width, so the step to row y is made on
// a byte pointer before the cast. Fits 32-bit surfaces only.
Uint32* Row(SDL_Surface* s, int y) {
  return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + static_cast<size_t>(y) * s->pitch);
}

// Mixes c over one pixel with strength a and leaves the pixel opaque. Positions off the surface
// are ignored, so callers need not clip. White over black at 0.5 gives lround(127.5) = 128 in each
// channel. The shifts assume ARGB8888, the format WriteChartPng creates.
void Blend(SDL_Surface* s, int x, int y, Rgb c, double a) {
  if (x < 0 || y < 0 || x >= s->w || y >= s->h || a <= 0) return;
  Uint32& p = Row(s, y)[x];
  a = std::min(a, 1.0);
  auto mix = [a](Uint32 under, std::uint8_t over) {
    return static_cast<Uint32>(std::lround(under + (over - static_cast<double>(under)) * a));
  };
  p = 0xff000000u | mix((p >> 16) & 0xff, c[0]) << 16 | mix((p >> 8) & 0xff, c[1]) << 8 | mix(p & 0xff, c[2]);
}

void Fill(SDL_Surface* s, Box b, Rgb c, double a = 1) {
  // Full strength needs no mixing, so SDL fills the rectangle in one call and clips it; weaker
  // fills go pixel by pixel through Blend.
  if (a >= 1) {
    const SDL_Rect r{b.x, b.y, b.w, b.h};
    SDL_FillRect(s, &r, SDL_MapRGB(s->format, c[0], c[1], c[2]));
    return;
  }
  for (int y = b.y; y < b.Bottom(); ++y) {
    for (int x = b.x; x < b.Right(); ++x) Blend(s, x, y, c, a);
  }
}

// The lines lie inside the box, the last ones at Bottom() - 1 and Right() - 1, so a caller who
// wants them one pixel further out must pass a larger box.
void Outline(SDL_Surface* s, Box b, Rgb c) {
  Fill(s, {b.x, b.y, b.w, 1}, c);
  Fill(s, {b.x, b.Bottom() - 1, b.w, 1}, c);
  Fill(s, {b.x, b.y, 1, b.h}, c);
  Fill(s, {b.Right() - 1, b.y, 1, b.h}, c);
}

void DashedVLine(SDL_Surface* s, int x, int y0, int y1, Rgb c) {
  for (int y = y0; y < y1; ++y) {
    // Five pixels drawn and four left out, counted from y0, so a line starts with a full dash.
    if ((y - y0) % 9 < 5) Blend(s, x, y, c, 1);
  }
}

enum class Align { kLeft, kCenter, kRight };

int TextWidth(TTF_Font* f, const std::string& text) {
  int w = 0;
  if (!text.empty()) TTF_SizeUTF8(f, text.c_str(), &w, nullptr);
  return w;
}

// Gives null for empty text as well as on failure; otherwise the caller must free the surface.
SDL_Surface* RenderText(TTF_Font* f, const std::string& text, Rgb c) {
  return text.empty() ? nullptr : TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{c[0], c[1], c[2], 255});
}

// Writes `text` with its top at y, starting, centred or ending at x.
void DrawText(SDL_Surface* dst, TTF_Font* f, const std::string& text, int x, int y, Rgb c, Align align = Align::kLeft) {
  SDL_Surface* t = RenderText(f, text, c);
  if (!t) return;
  SDL_Rect at{align == Align::kLeft ? x : align == Align::kCenter ? x - t->w / 2 : x - t->w, y, t->w, t->h};
  SDL_BlitSurface(t, nullptr, dst, &at);
  SDL_FreeSurface(t);
}

// Writes `text` turned a quarter anticlockwise, reading upwards, centred on (cx, cy).
void DrawTextUp(SDL_Surface* dst, TTF_Font* f, const std::string& text, int cx, int cy, Rgb c) {
  SDL_Surface* t = RenderText(f, text, c);
  if (!t) return;
  // The copy loop below moves whole 32-bit pixels, so both surfaces must share one known format.
  SDL_Surface* flat = SDL_ConvertSurfaceFormat(t, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(t);
  if (!flat) return;
  // Height and width change places, as the text is turned on its side.
  if (SDL_Surface* up = SDL_CreateRGBSurfaceWithFormat(0, flat->h, flat->w, 32, SDL_PIXELFORMAT_ARGB8888)) {
    for (int y = 0; y < flat->h; ++y) {
      // Column x of the text becomes row w - 1 - x. In a text 40 pixels wide, column 0 lands on
      // row 39 and column 39 on row 0, so it starts at the bottom and reads upwards.
      for (int x = 0; x < flat->w; ++x) Row(up, flat->w - 1 - x)[y] = Row(flat, y)[x];
    }
    // Without blending, the transparent pixels around the letters would overwrite the background.
    SDL_SetSurfaceBlendMode(up, SDL_BLENDMODE_BLEND);
    SDL_Rect at{cx - up->w / 2, cy - up->h / 2, up->w, up->h};
    SDL_BlitSurface(up, nullptr, dst, &at);
    SDL_FreeSurface(up);
  }
  SDL_FreeSurface(flat);
}

// Owns its fonts and closes those that were opened. Copying is forbidden because two copies would
// close the same font twice.
struct Fonts {
  TTF_Font* title = nullptr;
  TTF_Font* heading = nullptr;
  TTF_Font* body = nullptr;
  TTF_Font* small = nullptr;
  Fonts() = default;
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;
  ~Fonts() {
    for (TTF_Font* f : {title, heading, body, small}) {
      if (f) TTF_CloseFont(f);
    }
  }
};

// The regular face is required, while a missing bold one is replaced by it. If a later font fails,
// those already opened stay in `fonts` and are closed by its destructor.
bool OpenFonts(Fonts* fonts, std::string* why) {
  const std::string regular = rt::FindFontFile("", "NanumGothic.ttf");
  if (regular.empty()) {
    Fail(why, "no NanumGothic.ttf among the system's fonts (Debian package fonts-nanum)");
    return false;
  }
  std::string bold = rt::FindFontFile("", "NanumGothicBold.ttf");
  if (bold.empty()) bold = regular;
  const struct {
    TTF_Font** font;
    const std::string& file;
    int size;
  } kFaces[] = {{&fonts->title, bold, 24}, {&fonts->heading, bold, 16}, {&fonts->body, regular, 14},
                {&fonts->small, regular, 13}};
  for (const auto& face : kFaces) {
    *face.font = TTF_OpenFont(face.file.c_str(), face.size);
    if (!*face.font) {
      Fail(why, "cannot open the font " + face.file + ": " + TTF_GetError());
      return false;
    }
    TTF_SetFontHinting(*face.font, TTF_HINTING_LIGHT);
  }
  return true;
}

// Tick labels: plain below ten thousand, then in the game's number words (1.5만, 20억, 3조).
std::string NumberText(double v, double step) {
  if (v == 0) return "0";
  const double a = std::abs(v);
  char buf[64];
  // Too large for the number words or too small for three decimals: written with an exponent, with
  // the plus sign taken out, so 1e+20 becomes 1e20.
  if (a >= 1e20 || a < 1e-3) {
    std::snprintf(buf, sizeof buf, "%.3g", v);
    std::string s = buf;
    if (auto e = s.find("e+"); e != std::string::npos) s.erase(e + 1, 1);
    return s;
  }
  static const struct {
    double unit;
    const char* word;
  } kWords[] = {{1e16, "경"}, {1e12, "조"}, {1e8, "억"}, {1e4, "만"}};
  double unit = 1;
  const char* word = "";
  for (const auto& w : kWords) {
    // The small slack lets a tick that rounding left just under a unit still use its word:
    // 9999.999999 counts as 1만.
    if (a * (1 + 1e-9) >= w.unit) {
      unit = w.unit;
      word = w.word;
      break;
    }
  }
  // Uses just enough decimals to tell neighbouring ticks apart, at most three. A step of 5000 in
  // units of 만 is 0.5, whose -log10 is about 0.3, rounded up to one decimal: 15000 reads 1.5만.
  const int decimals = step > 0 ? std::clamp(static_cast<int>(std::ceil(-std::log10(step / unit) - 1e-9)), 0, 3) : 0;
  std::snprintf(buf, sizeof buf, "%.*f", decimals, a / unit);
  std::string s = buf;
  if (s.find('.') != std::string::npos) {
    // Runs only when there is a decimal point, so 2.0 shrinks to 2 but the zeros of 100 stay.
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
  }
  return (v < 0 ? "-" : "") + s + word;
}

// Maps values to the range 0 to 1 along a plot. On a log axis lo and hi are exponents while the
// ticks remain plain values, so don't compare one with the other directly. hi must stay above lo,
// as Fraction divides by their difference.
struct Axis {
  bool log = false;
  double lo = 0, hi = 1;            // values, or on a log axis the exponents of ten
  double step = 1;                  // between labelled ticks of a linear axis
  std::vector<double> ticks;        // labelled, as values
  std::vector<double> minor;        // gridlines only, as values
  double Fraction(double v) const {
    // Zero and negative values have no logarithm, so on a log axis they are put on its floor.
    const double at = log ? (v > 0 ? std::log10(v) : lo) : v;
    // Values beyond the axis are held at its ends and so drawn on the plot's edge.
    return std::clamp((at - lo) / (hi - lo), 0.0, 1.0);
  }
  // A log axis has no fixed step; the value itself takes its place, so 0.01 gets the two decimals
  // it needs.
  std::string Label(double v) const { return NumberText(v, log ? v : step); }
};

// Rounds a positive step up to 1, 2, 5 or 10 times a power of ten: 37 is 3.7 times 10, so it
// becomes 50.
double NiceStep(double raw) {
  const double mag = std::pow(10, std::floor(std::log10(raw)));
  const double f = raw / mag;
  return (f <= 1 ? 1 : f <= 2 ? 2 : f <= 5 ? 5 : 10) * mag;
}

// Round ticks over [min, max] (min > max when there is no data), taking in zero when it lies near; with
// `room`, a curve that reaches the last tick gets one step more, so it does not run along the frame.
Axis LinearAxis(double min, double max, int target_ticks, bool room) {
  Axis axis;
  // Written as a negation so that NaN limits also fall back to the range 0 to 1.
  if (!(min <= max)) min = 0, max = 1, room = false;
  min = std::max(min, -1e300);
  max = std::min(max, 1e300);
  // Equal or nearly equal values would give no range to divide by. A lone 40 is widened to 20 to
  // 60, and the zero rule below then makes it 0 to 60; a lone 0 becomes 0 to 1.
  if (!(max - min > std::max(std::abs(min), std::abs(max)) * 1e-12)) {
    const double v = std::abs(min) < 1e-200 ? 0 : min;
    min = v == 0 ? 0 : v - std::abs(v) / 2;
    max = v == 0 ? 1 : v + std::abs(v) / 2;
  }
  // Zero is near when it is no further away than the data is wide: 30 to 100 starts at 0, as 30 <=
  // 70, but 80 to 100 keeps its own start.
  if (min > 0 && min <= max - min) min = 0;
  if (max < 0 && -max <= max - min) max = 0;
  axis.step = NiceStep((max - min) / std::max(target_ticks, 2));
  // Both ends move outwards to multiples of the step, so the data stays inside and the first and
  // last ticks sit on the axis ends.
  axis.lo = std::floor(min / axis.step) * axis.step;
  axis.hi = std::ceil(max / axis.step) * axis.step;
  // Less than two per cent of space counts as touching the frame. With data from 0 to 60 and a
  // step of 20, hi is 60 and becomes 80.
  if (room && axis.hi - max < (axis.hi - axis.lo) * 0.02) axis.hi += axis.step;
  // An axis that stands on zero is left there, with no empty stretch below it.
  if (room && axis.lo != 0 && min - axis.lo < (axis.hi - axis.lo) * 0.02) axis.lo -= axis.step;
  if (!(axis.hi > axis.lo)) axis.hi = axis.lo + axis.step;
  // Ticks are multiplied out from lo, not summed, so rounding errors don't pile up; the limit of
  // 200 bounds the loop whatever the step.
  for (int i = 0; i < 200; ++i) {
    double v = axis.lo + i * axis.step;
    if (v > axis.hi + axis.step * 1e-6) break;
    // Rounding can leave a tiny remainder where zero belongs, which would be labelled with an
    // exponent.
    if (std::abs(v) < axis.step * 1e-6) v = 0;
    axis.ticks.push_back(v);
  }
  return axis;
}

// Whole decades over the positive values in [min, max] (none: 1 to 10), every decade gridded, labelled as
// often as the height allows, with 2..9 between when a decade is tall enough.
Axis LogAxis(double min, double max, int height) {
  Axis axis;
  axis.log = true;
  if (!(min > 0 && min <= max)) min = 1, max = 10;
  // Rounds outwards to whole decades: 30 to 2000 gives exponents 1 to 4. The 1e-9 keeps an exact
  // power of ten from slipping into the next decade, and the limits keep pow within the range of a
  // double.
  int lo = std::clamp(static_cast<int>(std::floor(std::log10(min) + 1e-9)), -300, 300);
  int hi = std::clamp(static_cast<int>(std::ceil(std::log10(max) - 1e-9)), -300, 301);
  // Values all on one decade: a decade either side, so they do not lie on the floor with the zeros.
  if (hi <= lo) lo -= 1, hi = lo + 2;
  axis.lo = lo;
  axis.hi = hi;
  // Rounds the division up, allowing one label per 30 pixels and at least two. At 240 pixels there
  // is room for 8, so 20 decades give 27 / 8 = 3, a label on every third.
  const int every = std::max(1, (hi - lo + std::max(2, height / 30) - 1) / std::max(2, height / 30));
  const bool minor = height / (hi - lo) >= 60;
  for (int k = lo; k <= hi; ++k) {
    const double decade = std::pow(10.0, k);
    // The remainder of a negative number is negative in C++, hence the second modulo. Labels fall
    // on exponents that are multiples of `every`, wherever the axis starts.
    if (((k % every) + every) % every == 0) {
      axis.ticks.push_back(decade);
    } else {
      axis.minor.push_back(decade);
    }
    // Stops before the top decade, whose multiples would lie above the axis.
    for (int m = 2; minor && k < hi && m <= 9; ++m) axis.minor.push_back(m * decade);
  }
  return axis;
}

// A value at the end of the axis gives plot.Right(), one pixel past the box.
int ColumnOf(const Axis& xa, double v, Box plot) {
  return static_cast<int>(std::lround(plot.x + xa.Fraction(v) * plot.w));
}

// Rows count downwards, so the height is taken off the bottom; the lowest value gives
// plot.Bottom().
int RowOf(const Axis& ya, double v, Box plot) {
  return static_cast<int>(std::lround(plot.Bottom() - ya.Fraction(v) * plot.h));
}

bool Finite(const std::pair<double, double>& p) { return std::isfinite(p.first) && std::isfinite(p.second); }

Axis PanelAxis(const Panel& panel, int height) {
  // Starting with the limits reversed means a panel without usable points hands over min > max,
  // which both axis builders read as no data.
  double min = std::numeric_limits<double>::infinity(), max = -min;
  for (const Series& s : panel.series) {
    for (const auto& p : s.points) {
      // On a log scale values at or below zero don't shape the axis, though Project still draws
      // them on its floor.
      if (!Finite(p) || (panel.log_y && p.second <= 0)) continue;
      min = std::min(min, p.second);
      max = std::max(max, p.second);
    }
  }
  return panel.log_y ? LogAxis(min, max, height) : LinearAxis(min, max, std::clamp(height / 50, 3, 10), true);
}

Axis SharedXAxis(const Chart& chart, int width) {
  // Takes in the points of all panels and the marks too, so one x value falls in the same column
  // in every panel.
  double min = std::numeric_limits<double>::infinity(), max = -min;
  for (const Panel& panel : chart.panels) {
    for (const Series& s : panel.series) {
      for (const auto& p : s.points) {
        if (!Finite(p)) continue;
        min = std::min(min, p.first);
        max = std::max(max, p.first);
      }
    }
  }
  for (const Mark& m : chart.marks) {
    if (!std::isfinite(m.x)) continue;
    min = std::min(min, m.x);
    max = std::max(max, m.x);
  }
  if (std::isfinite(chart.x_end) && chart.x_end > min) max = std::max(max, chart.x_end);
  Axis axis = LinearAxis(min, max, std::clamp(width / 110, 3, 14), false);
  // The axis ends where the data ends: no empty stretch up to the next round tick.
  if (std::isfinite(chart.x_end) && chart.x_end > axis.lo) {
    // With x_end 95 and a step of 20 the axis stops at 95 and the tick at 100 is dropped, though
    // two ticks are always left. Points past x_end are held at the right edge by Fraction.
    axis.hi = chart.x_end;
    while (axis.ticks.size() > 2 && axis.ticks.back() > axis.hi + axis.step * 1e-6) axis.ticks.pop_back();
  }
  return axis;
}

struct Curve {
  Rgb color;
  std::vector<Pt> pts;
  bool dashed = false;
};

// The finite points in pixels; points closer than a third of a pixel to the last kept one add nothing.
std::vector<Curve> Project(const Panel& panel, const Axis& xa, const Axis& ya, Box plot) {
  std::vector<Curve> curves;
  for (const Series& s : panel.series) {
    Curve c{s.color, {}, s.dashed};
    for (std::size_t i = 0; i < s.points.size(); ++i) {
      const auto& p = s.points[i];
      // Skipped points leave no gap: the line runs straight between their neighbours.
      if (!Finite(p)) continue;
      const Pt at{plot.x + xa.Fraction(p.first) * plot.w, plot.Bottom() - ya.Fraction(p.second) * plot.h};
      const bool last = i + 1 == s.points.size();
      const bool near = !c.pts.empty() && std::abs(at.x - c.pts.back().x) < 0.33 &&
                        std::abs(at.y - c.pts.back().y) < 0.33;
      // The last point is kept even when it is close, so the curve reaches its true end.
      if (near && !last) continue;
      c.pts.push_back(at);
    }
    curves.push_back(std::move(c));
  }
  return curves;
}

// Each pixel takes the strongest cover any segment of the curve gives it, so joints do not darken.
void StrokeCurve(SDL_Surface* s, Box area, const Curve& c, std::vector<float>& cover) {
  if (c.pts.empty()) return;
  // The buffer is shared between curves to save allocations, so it must be cleared and sized here
  // each time.
  cover.assign(static_cast<size_t>(area.w) * area.h, 0.0f);
  // A lone point has no length to stroke. It is treated as one segment from the point to itself,
  // with a larger radius, which draws a dot.
  const double r = c.pts.size() == 1 ? kDotRadius : kLineRadius;
  const std::size_t segments = c.pts.size() == 1 ? 1 : c.pts.size() - 1;
  double along = 0;  // the length of the curve before this segment, for the dashes
  for (std::size_t i = 0; i < segments; ++i) {
    const Pt a = c.pts[i], b = c.pts[std::min(i + 1, c.pts.size() - 1)];
    const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
    const double start = along;
    along += std::sqrt(len2);
    // Only pixels near the segment are visited. Clipping to the area also keeps the index into
    // `cover` in range.
    const int x0 = std::max(area.x, static_cast<int>(std::floor(std::min(a.x, b.x) - r - 1)));
    const int x1 = std::min(area.Right() - 1, static_cast<int>(std::ceil(std::max(a.x, b.x) + r + 1)));
    const int y0 = std::max(area.y, static_cast<int>(std::floor(std::min(a.y, b.y) - r - 1)));
    const int y1 = std::min(area.Bottom() - 1, static_cast<int>(std::ceil(std::max(a.y, b.y) + r + 1)));
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) {
        const double cx = x + 0.5, cy = y + 0.5;
        // The nearest place on the segment to the pixel's centre, from 0 at a to 1 at b; a segment
        // without length would divide by zero.
        const double t = len2 > 0 ? std::clamp(((cx - a.x) * dx + (cy - a.y) * dy) / len2, 0.0, 1.0) : 0.0;
        // Eight pixels drawn and six left out, measured from the start of the curve, so the dashes
        // run on evenly over short segments.
        if (c.dashed && std::fmod(start + t * std::sqrt(len2), 14.0) >= 8) continue;
        const double d = std::hypot(a.x + t * dx - cx, a.y + t * dy - cy);
        float& cell = cover[static_cast<size_t>(y - area.y) * area.w + (x - area.x)];
        // The edge fades over one pixel: with a radius of 1.25 the cover is 1 up to a distance of
        // 0.75, 0.5 at 1.25 and 0 from 1.75.
        cell = std::max(cell, static_cast<float>(std::clamp(r + 0.5 - d, 0.0, 1.0)));
      }
    }
  }
  for (int y = 0; y < area.h; ++y) {
    const float* row = &cover[static_cast<size_t>(y) * area.w];
    for (int x = 0; x < area.w; ++x) Blend(s, area.x + x, area.y + y, c.color, row[x]);
  }
}

// How many points along the curves, a few pixels apart, fall inside the box.
int CurvesIn(const std::vector<Curve>& curves, Box b) {
  int n = 0;
  for (const Curve& c : curves) {
    for (std::size_t i = 0; i < c.pts.size(); ++i) {
      const Pt a = c.pts[i], e = i + 1 < c.pts.size() ? c.pts[i + 1] : a;
      // Samples about 3 pixels apart, so a 30-pixel segment counts up to 10. The end is left to
      // the next segment, and the last point is counted as a segment of its own.
      const int steps = std::clamp(static_cast<int>(std::hypot(e.x - a.x, e.y - a.y) / 3), 1, 10000);
      for (int k = 0; k < steps; ++k) n += b.Holds(a.x + (e.x - a.x) * k / steps, a.y + (e.y - a.y) * k / steps);
    }
  }
  return n;
}

constexpr int kSwatch = 22, kLegendRow = 20, kLegendPad = 8;

// The legend in the plot's corner that hides the least of the curves, the top left when all are equal.
void DrawLegend(SDL_Surface* s, const Fonts& fonts, const Panel& panel, const std::vector<Curve>& curves, Box plot) {
  std::vector<const Series*> named;
  int text_w = 0;
  for (const Series& series : panel.series) {
    if (series.name.empty()) continue;
    named.push_back(&series);
    text_w = std::max(text_w, TextWidth(fonts.body, series.name));
  }
  if (named.empty()) return;
  // As many rows as the plot's height allows, and at least one; the rest goes into further
  // columns. A plot 110 high holds (110 - 16 - 16) / 20 = 3 rows, so 7 names take 3 columns.
  const int rows = std::clamp((plot.h - 2 * kLegendPad - 16) / kLegendRow, 1, static_cast<int>(named.size()));
  const int cols = (static_cast<int>(named.size()) + rows - 1) / rows;
  const int col_w = kSwatch + 8 + text_w + 14;
  // The last column needs no gap after it, hence the - 14; the limit keeps the box narrower than
  // the plot.
  const int w = std::min(cols * col_w - 14 + 2 * kLegendPad, plot.w - 16);
  const int h = rows * kLegendRow + 2 * kLegendPad - 4;
  const Box corners[] = {{plot.x + 10, plot.y + 10, w, h},
                         {plot.Right() - 10 - w, plot.y + 10, w, h},
                         {plot.x + 10, plot.Bottom() - 10 - h, w, h},
                         {plot.Right() - 10 - w, plot.Bottom() - 10 - h, w, h}};
  Box box = corners[0];
  int best = std::numeric_limits<int>::max();
  for (const Box& b : corners) {
    const int covered = CurvesIn(curves, {b.x - 4, b.y - 4, b.w + 8, b.h + 8});
    // Only a strictly smaller count wins, so the order of `corners` settles ties.
    if (covered < best) best = covered, box = b;
  }
  Fill(s, box, kPaper, 0.9);
  Outline(s, box, kGrid);
  for (std::size_t i = 0; i < named.size(); ++i) {
    const int col = static_cast<int>(i) / rows, row = static_cast<int>(i) % rows;
    const int x = box.x + kLegendPad + col * col_w, y = box.y + kLegendPad + row * kLegendRow;
    // When the width was cut, columns that don't fit are left out; entries go down each column in
    // turn, so none after this one would fit either.
    if (x + kSwatch > box.Right()) break;
    Fill(s, {x, y + 7, kSwatch, 3}, named[i]->color);
    DrawText(s, fonts.body, named[i]->name, x + kSwatch + 8, y - 1, kInk);
  }
}

struct PlacedMark {
  int x;
  Rgb color;
  MarkStyle style;
};

void DrawMark(SDL_Surface* s, const PlacedMark& m, int y0, int y1) {
  switch (m.style) {
    case MarkStyle::kDashed: DashedVLine(s, m.x, y0, y1, m.color); break;
    case MarkStyle::kSolid: Fill(s, {m.x, y0, 2, y1 - y0}, m.color, 0.8); break;
    case MarkStyle::kTick: Fill(s, {m.x - 1, y0, 3, std::min(12, y1 - y0)}, m.color); break;
  }
}

void DrawPanel(SDL_Surface* s, const Fonts& fonts, const Panel& panel, const Axis& xa, const Axis& ya, Box plot,
               int title_y, const std::vector<PlacedMark>& marks, const std::vector<Band>& bands, std::vector<float>& cover) {
  // Bands, grid and marks go down first so that the curves stay on top of them.
  for (const Band& b : bands) {
    if (!std::isfinite(b.from) || !std::isfinite(b.to)) continue;
    // Even a short span keeps a few pixels, so it can be seen at all.
    const int x0 = ColumnOf(xa, b.from, plot), x1 = std::max(ColumnOf(xa, b.to, plot), x0 + 5);
    Fill(s, {x0, plot.y, std::min(x1, plot.Right()) - x0, plot.h}, b.color, 0.35);
  }
  for (double v : ya.minor) Fill(s, {plot.x, RowOf(ya, v, plot), plot.w, 1}, kGridMinor);
  for (double v : ya.ticks) Fill(s, {plot.x, RowOf(ya, v, plot), plot.w, 1}, kGrid);
  for (double v : xa.ticks) Fill(s, {ColumnOf(xa, v, plot), plot.y, 1, plot.h}, kGrid);
  for (const PlacedMark& m : marks) {
    if (m.style != MarkStyle::kTick) DrawMark(s, m, plot.y, plot.Bottom());
  }
  // One pixel larger than the plot, because values at the axis ends are drawn on plot.Right() and
  // plot.Bottom().
  Outline(s, {plot.x, plot.y, plot.w + 1, plot.h + 1}, kFrame);

  const std::vector<Curve> curves = Project(panel, xa, ya, plot);
  const Box spill{plot.x - kSpill, plot.y - kSpill, plot.w + 2 * kSpill, plot.h + 2 * kSpill};
  bool any = false;
  for (const Curve& c : curves) {
    StrokeCurve(s, spill, c, cover);
    any = any || !c.pts.empty();
  }
  if (!any) {
    DrawText(s, fonts.body, "데이터 없음", plot.x + plot.w / 2, plot.y + plot.h / 2 - 8, kMuted, Align::kCenter);
  }

  const int half = TTF_FontHeight(fonts.small) / 2;
  for (double v : ya.ticks) {
    DrawText(s, fonts.small, ya.Label(v), plot.x - 8, RowOf(ya, v, plot) - half, kMuted, Align::kRight);
  }
  // Tick marks wait until after the curves, since they are short and a curve along the top could
  // hide them.
  for (const PlacedMark& m : marks) {
    if (m.style == MarkStyle::kTick) DrawMark(s, m, plot.y, plot.Bottom());
  }
  DrawText(s, fonts.heading, panel.title, plot.x, title_y, kInk);
  DrawLegend(s, fonts, panel, curves, plot);
}

// x is the column of the mark itself and left the start of its text, which may be shifted. The
// pointers lead into the chart's marks, so the chart must outlive the labels.
struct MarkLabel {
  int x, left, row;
  const std::string* text;
  const Mark* mark;
};

// The marks' labels in rows above the first plot, each in the first row where it clears its neighbour.
std::vector<MarkLabel> PlaceMarkLabels(const Chart& chart, const Fonts& fonts, const Axis& xa, Box plot, int* rows) {
  std::vector<MarkLabel> labels;
  for (const Mark& m : chart.marks) {
    if (!std::isfinite(m.x)) continue;
    const int x = ColumnOf(xa, m.x, plot);
    labels.push_back({x, x, 0, &m.label, &m});
  }
  // The row search compares a label only with the end of the last one in each row, which works
  // only from left to right. Marks in the same column keep their given order.
  std::stable_sort(labels.begin(), labels.end(), [](const MarkLabel& a, const MarkLabel& b) { return a.x < b.x; });
  std::vector<int> row_end;
  for (MarkLabel& l : labels) {
    // A mark without text takes no row but stays in the list, as its line is still drawn.
    if (l.text->empty()) continue;
    const int w = TextWidth(fonts.small, *l.text);
    // Centred on the mark but kept near the plot. The max keeps the upper limit from falling below
    // the lower one when a label is wider than the plot, which std::clamp does not allow.
    l.left = std::clamp(l.x - w / 2, plot.x - kPad / 2, std::max(plot.x, plot.Right() + kPad / 2 - w));
    // Six pixels must stay free: if row 0 ends at 120, a label starting at 124 goes to the next
    // row.
    l.row = 0;
    while (l.row < static_cast<int>(row_end.size()) && row_end[l.row] + 6 > l.left) ++l.row;
    // With all four rows taken, the label goes where the last text ends furthest left, so any
    // overlap is smallest.
    if (l.row == kMaxMarkRows) {
      l.row = static_cast<int>(std::min_element(row_end.begin(), row_end.end()) - row_end.begin());
    }
    if (l.row == static_cast<int>(row_end.size())) row_end.push_back(0);
    row_end[l.row] = l.left + w;
  }
  *rows = static_cast<int>(row_end.size());
  return labels;
}

int Panels(const Chart& chart) { return static_cast<int>(chart.panels.size()); }
int PanelHeight(const Chart& chart) { return std::clamp(chart.panel_height, kMinPanelHeight, kMaxPanelHeight); }
constexpr int kNoteHeight = 22;
int TitleHeight(const Chart& chart) {
  return (chart.title.empty() ? 0 : kTitleHeight) + (chart.note.empty() ? 0 : kNoteHeight);
}

void Draw(const Chart& chart, SDL_Surface* s, const Fonts& fonts) {
  const int width = ChartWidth(chart), height = ChartHeight(chart);
  Fill(s, {0, 0, width, height}, kPaper);
  DrawText(s, fonts.title, chart.title, kPad, kPad, kInk);
  DrawText(s, fonts.small, chart.note, kPad, kPad + (chart.title.empty() ? 0 : kTitleHeight - 10), kMuted);
  if (chart.panels.empty()) return;

  const int base_plot_h = PanelHeight(chart) - kPanelHeader - kPanelGap;
  std::vector<Axis> y_axes;
  int label_w = 0;
  bool any_y_label = false;
  for (const Panel& panel : chart.panels) {
    y_axes.push_back(PanelAxis(panel, base_plot_h));
    // The widest tick label of all panels sets one left margin, so the plots line up under each
    // other.
    for (double v : y_axes.back().ticks) label_w = std::max(label_w, TextWidth(fonts.small, y_axes.back().Label(v)));
    any_y_label = any_y_label || !panel.y_label.empty();
  }
  const int y_label_w = any_y_label ? TTF_FontHeight(fonts.body) + 10 : 0;
  const int left = std::min(kPad + y_label_w + label_w + 10, width / 3);
  const Box columns{left, 0, width - left - kPad - 12, 0};
  // Has to wait for the y axes, since the width of their labels decides how much is left for the
  // plot.
  const Axis xa = SharedXAxis(chart, columns.w);

  int rows = 0;
  const int top = kPad + TitleHeight(chart);
  std::vector<MarkLabel> labels = PlaceMarkLabels(chart, fonts, xa, {columns.x, top, columns.w, 0}, &rows);
  const int band = rows * kMarkRow + (rows ? 4 : 0);
  std::vector<PlacedMark> marks;
  for (const MarkLabel& l : labels) marks.push_back({l.x, l.mark->color, l.mark->style});

  std::vector<float> cover;
  // Declared outside the loop because the x ticks and x label below hang from the last panel's
  // plot.
  Box plot;
  for (int i = 0; i < Panels(chart); ++i) {
    const int panel_top = top + i * PanelHeight(chart);
    // The mark labels take their room from the first plot, at most half of it, so the picture's
    // height stays as ChartHeight gave it. Two rows need 2 * 18 + 4 = 40 pixels.
    const int extra = i == 0 ? std::min(band, base_plot_h / 2) : 0;
    plot = {columns.x, panel_top + kPanelHeader + extra, columns.w, base_plot_h - extra};
    if (i == 0) {
      for (const MarkLabel& l : labels) {
        const int label_top = plot.y - extra + l.row * kMarkRow;
        DrawText(s, fonts.small, *l.text, l.left, label_top, kInk);
        // Carries the mark's line up from the plot to just under its label.
        if (!l.text->empty()) DrawMark(s, {l.x, l.mark->color, l.mark->style}, label_top + kMarkRow - 2, plot.y);
      }
    }
    DrawPanel(s, fonts, chart.panels[i], xa, y_axes[i], plot, panel_top + 4, marks, chart.bands, cover);
    DrawTextUp(s, fonts.body, chart.panels[i].y_label, kPad + y_label_w / 2 - 4, plot.y + plot.h / 2, kMuted);
  }
  for (double v : xa.ticks) {
    const int x = ColumnOf(xa, v, plot);
    Fill(s, {x, plot.Bottom() + 1, 1, 4}, kFrame);
    DrawText(s, fonts.small, xa.Label(v), x, plot.Bottom() + 7, kMuted, Align::kCenter);
  }
  DrawText(s, fonts.body, chart.x_label, plot.x + plot.w / 2, plot.Bottom() + 30, kInk, Align::kCenter);
}

}  // namespace

int ChartWidth(const Chart& chart) { return std::clamp(chart.width, kMinWidth, kMaxWidth); }

int ChartHeight(const Chart& chart) {
  const int panels = Panels(chart);
  // Must agree with the layout in Draw. The last panel has the footer in place of the gap: two
  // panels of 200 need 400 - 18 + 58 = 440, and with a title and no note the picture is 36 + 46 +
  // 440 = 522 high. The wide type keeps many panels from overflowing.
  const long long plots = panels ? static_cast<long long>(panels) * PanelHeight(chart) - kPanelGap + kFooter : 0;
  const long long h = 2LL * kPad + TitleHeight(chart) + plots;
  return static_cast<int>(std::min<long long>(h, std::numeric_limits<int>::max()));
}

bool WriteChartPng(const Chart& chart, const std::string& path, std::string* why) {
  const int width = ChartWidth(chart), height = ChartHeight(chart);
  // Checked before anything is allocated, and in 64 bits, as the product can exceed an int.
  if (static_cast<long long>(width) * height > kMaxPixels) {
    Fail(why, "the chart would be " + std::to_string(width) + "x" + std::to_string(height) + " pixels, too large");
    return false;
  }
  // Starts SDL_ttf only if it isn't running and quits only what it started, so a caller's own
  // session survives. It must be declared before `fonts`: destructors run in reverse, and the
  // fonts have to be closed before TTF_Quit.
  struct TtfSession {
    bool owned = TTF_WasInit() == 0 && TTF_Init() == 0;
    ~TtfSession() {
      if (owned) TTF_Quit();
    }
  } ttf;
  // `owned` is false both when the library was already running and when starting it failed, so the
  // state is asked for again.
  if (TTF_WasInit() == 0) {
    Fail(why, std::string("TTF_Init failed: ") + TTF_GetError());
    return false;
  }
  Fonts fonts;
  if (!OpenFonts(&fonts, why)) return false;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) {
    Fail(why, std::string("cannot make a surface: ") + SDL_GetError());
    return false;
  }
  Draw(chart, s, fonts);
  // The result is kept so that the surface is freed whether or not the save worked.
  const bool saved = IMG_SavePNG(s, path.c_str()) == 0;
  if (!saved) Fail(why, "cannot write " + path + ": " + SDL_GetError());
  SDL_FreeSurface(s);
  return saved;
}

}  // namespace bot
