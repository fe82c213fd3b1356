// The balance report's chart: curves in panels stacked over one shared x axis, drawn headless into a PNG.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace bot {

struct Series {
  std::string name;                               // legend text (Korean or English)
  std::array<std::uint8_t, 3> color;
  std::vector<std::pair<double, double>> points;  // (x, y), x increasing
  bool dashed = false;
};

enum class MarkStyle {
  kDashed,  // a dashed line across every panel
  kSolid,   // a solid line across every panel
  kTick,    // a short tick down from the top of every panel
};

struct Mark {            // a vertical line, labelled at the top of the first panel
  double x;
  std::string label;     // e.g. "새내기" or "1"
  std::array<std::uint8_t, 3> color{140, 140, 140};
  MarkStyle style = MarkStyle::kDashed;
};

struct Band {            // a lightly shaded span of x across every panel
  double from, to;
  std::array<std::uint8_t, 3> color;
};

struct Panel {
  std::string title;
  std::string y_label;
  bool log_y = false;    // log10 axis; values <= 0 are drawn at the bottom of the axis
  std::vector<Series> series;
};

struct Chart {
  std::string title;
  std::string x_label;   // e.g. "play time (minutes)"
  std::vector<Panel> panels;  // stacked vertically, sharing the x axis
  std::vector<Mark> marks;
  std::vector<Band> bands;
  std::string note;      // one line under the title, e.g. what the marks mean
  double x_end = NAN;    // where the x axis ends when finite (the data's own end), instead of a round tick
  int width = 1200;
  int panel_height = 300;
};

// Draws the chart into a PNG file. False, with `why`, when no font can be found or the file cannot be written.
// Points that are NaN or infinite are skipped; widths and panel heights are kept within sane bounds.
bool WriteChartPng(const Chart& chart, const std::string& path, std::string* why);

// The PNG's size for this chart: the width kept within bounds, and the height of the title, the panels
// and the x axis below them.
int ChartWidth(const Chart& chart);
int ChartHeight(const Chart& chart);

}  // namespace bot
