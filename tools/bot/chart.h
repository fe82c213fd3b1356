// The balance report's chart: curves in panels stacked over one shared x axis, drawn headless into a PNG.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace bot {

struct Series {
  std::string name;                               // legend text (Korean or English)
  std::array<std::uint8_t, 3> color;
  std::vector<std::pair<double, double>> points;  // (x, y), x increasing
};

struct Mark {            // a vertical dashed line across every panel, labelled at the top of the first one
  double x;
  std::string label;     // e.g. "새내기" or "1"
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
