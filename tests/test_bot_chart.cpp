// The player bot's chart drawer: the PNG it writes has the chart's size and shows each panel's curves in
// that panel, odd data still makes a picture, and a path that cannot be written is refused with a reason.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <string>

#include "bot/chart.h"
#include "temp_dir.h"

namespace {

using bot::Chart;
using frog::testing::TempDir;

// A chart is built in memory, written by bot::WriteChartPng into a temporary folder and read back
// as plain RGB, so the picture itself is judged. LoadPng turns the file into rows of pixels, and
// PixelsLike counts those near a series' colour within a band of rows, which shows whether a curve
// was drawn and where. The first test looks at two panels half by half, the second runs a table of
// odd charts through the same path, and the third wants a refusal with its reason.
constexpr std::array<std::uint8_t, 3> kRed{220, 50, 47}, kBlue{38, 110, 200};
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Pixels lie row after row without padding, so (x, y) is at y * w + x. After a failed load it
// stays 0 by 0 and empty.
struct Png {
  int w = 0, h = 0;
  std::vector<std::array<std::uint8_t, 3>> rgb;
};

Png LoadPng(const std::string& path) {
  Png png;
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    // This records a failure without stopping the test; the caller goes on with an empty picture,
    // so its size checks fail too.
    ADD_FAILURE() << "cannot load " << path << ": " << IMG_GetError();
    return png;
  }
  // RGBA32 puts the bytes in memory as red, green, blue, alpha whatever the byte order of the
  // machine and the format the loader chose, which the indexing by 4 * x below relies on.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  png.w = s->w;
  png.h = s->h;
  for (int y = 0; y < s->h; ++y) {
    // The pitch is a row's length in bytes and may be more than 4 * w, so the start of a row has
    // to come from it.
    const Uint8* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < s->w; ++x) png.rgb.push_back({row[4 * x], row[4 * x + 1], row[4 * x + 2]});
  }
  SDL_FreeSurface(s);
  return png;
}

// Pixels between rows y0 and y1 that are close to the colour (the core of an anti-aliased line).
int PixelsLike(const Png& png, std::array<std::uint8_t, 3> c, int y0, int y1) {
  int n = 0;
  // The clamps let a caller pass rows beyond the picture, and an empty picture counts 0.
  for (int y = std::max(0, y0); y < std::min(png.h, y1); ++y) {
    for (int x = 0; x < png.w; ++x) {
      const auto& p = png.rgb[static_cast<size_t>(y) * png.w + x];
      // The three channel differences are summed and the comparison adds 0 or 1. Red and blue here
      // are 182 + 60 + 153 = 395 apart, so one cannot pass for the other.
      n += std::abs(p[0] - c[0]) + std::abs(p[1] - c[1]) + std::abs(p[2] - c[2]) < 40;
    }
  }
  return n;
}

TEST(BotChart, TwoPanelsWithALogAxisAndMarksDrawEachCurveInItsOwnPanel) {
  Chart chart;
  chart.title = "밸런스: 새 저장에서 최고 등급까지";
  chart.x_label = "플레이 시간 (분)";
  bot::Panel money{"광산 돈", "돈", true, {{"보유 돈", kRed, {}}}};
  bot::Panel rank{"등급", "등급", false, {{"현재 등급", kBlue, {}}}};
  for (int minute = 0; minute <= 300; minute += 2) {
    money.series[0].points.emplace_back(minute, std::pow(10.0, minute / 23.0));  // up to 1e13
    // Whole-number division makes a staircase from 0 to 10 with a step every 30 minutes.
    rank.series[0].points.emplace_back(minute, minute / 30);
  }
  money.series[0].points.emplace_back(301, 0);  // drawn at the bottom of the log axis
  chart.panels = {money, rank};
  chart.marks = {{30, "새내기"}, {31, "견습 광부"}, {120, "숙련 광부"}, {290, "전설"}};
  TempDir dir;
  std::string why;
  ASSERT_TRUE(bot::WriteChartPng(chart, dir / "chart.png", &why)) << why;

  const Png png = LoadPng(dir / "chart.png");
  EXPECT_EQ(png.w, 1200);
  EXPECT_EQ(png.h, bot::ChartHeight(chart));
  EXPECT_GE(png.h, 2 * chart.panel_height);
  // A curve across the plot leaves its colour along hundreds of pixels, and only in its own half.
  EXPECT_GT(PixelsLike(png, kRed, 0, png.h / 2), 800);
  // Exactly 0 also rules out marks, text or axes in a colour close to the other panel's curve.
  EXPECT_EQ(PixelsLike(png, kRed, png.h / 2, png.h), 0);
  EXPECT_GT(PixelsLike(png, kBlue, png.h / 2, png.h), 800);
  EXPECT_EQ(PixelsLike(png, kBlue, 0, png.h / 2), 0);
}

TEST(BotChart, OddDataStillMakesAPictureOfTheChartsSize) {
  using Points = std::vector<std::pair<double, double>>;
  // One panel with one red series, so the cases differ just in their points and the kind of axis.
  auto one = [](bool log_y, Points points) {
    Chart chart;
    chart.panels = {{"값", "y", log_y, {{"값", kRed, std::move(points)}}}};
    return chart;
  };
  struct Case {
    const char* name;
    Chart chart;
    bool shows_curve;
  };
  Chart no_panels;
  no_panels.title = "빈 차트";
  Chart no_series = one(false, {});
  // The panel stays and its list of series becomes empty, unlike the next case, which keeps a
  // series without points.
  no_series.panels[0].series.clear();
  Chart bad_sizes = one(false, {{0, 1}, {10, 2}});
  bad_sizes.width = 0;
  bad_sizes.panel_height = -5;
  Chart odd_marks = one(false, {{0, 1}, {10, 2}});
  odd_marks.marks = {{kNaN, "없음"}, {5, ""}, {-kInf, "끝"}, {5, "같은 곳"}, {5, "또 같은 곳"}};
  const Case cases[] = {
      {"no panels", no_panels, false},
      {"a panel without series", no_series, false},
      {"a series without points", one(false, {}), false},
      {"only NaN and infinite points", one(true, {{kNaN, 1}, {1, kNaN}, {kInf, 2}, {3, -kInf}}), false},
      {"NaN among good points", one(false, {{0, 1}, {kNaN, 5}, {10, 2}, {20, kInf}, {30, 3}}), true},
      {"a single point", one(false, {{5, 5}}), true},
      {"all values equal", one(false, {{0, 7}, {100, 7}, {200, 7}}), true},
      {"all values zero", one(false, {{0, 0}, {100, 0}}), true},
      {"all x equal", one(false, {{4, 1}, {4, 9}}), true},
      {"log axis of equal values", one(true, {{0, 1e13}, {50, 1e13}}), true},
      {"log axis of zeros and negatives", one(true, {{0, 0}, {10, -5}, {20, 100}}), true},
      {"huge values on a linear axis", one(false, {{0, 0}, {400, 1e13}}), true},
      {"extreme values", one(false, {{-1e308, -1e308}, {1e308, 1e308}}), true},
      {"zero and negative sizes", bad_sizes, true},
      {"marks without place or label, and crowded", odd_marks, true},
  };
  for (const Case& c : cases) {
    TempDir dir;
    std::string why;
    // A refusal ends the whole test here, because there would be no file to load.
    ASSERT_TRUE(bot::WriteChartPng(c.chart, dir / "odd.png", &why)) << c.name << ": " << why;
    const Png png = LoadPng(dir / "odd.png");
    // The expected size is asked from the chart functions and not read from the fields, which are
    // 0 and -5 in the case of bad sizes.
    EXPECT_EQ(png.w, bot::ChartWidth(c.chart)) << c.name;
    EXPECT_EQ(png.h, bot::ChartHeight(c.chart)) << c.name;
    if (c.shows_curve) {
      // The bound is low because a single point leaves just a small spot of colour.
      EXPECT_GT(PixelsLike(png, kRed, 0, png.h), 5) << c.name;
    }
  }
}

TEST(BotChart, AnUnwritablePathIsRefusedWithAReason) {
  TempDir dir;
  // The temporary stream is closed at the end of this statement, so a plain file stands where the
  // path below needs a folder. That fails whatever the user's permissions are.
  std::ofstream(dir / "file") << "not a folder";
  Chart chart;
  chart.panels = {{"값", "", false, {{"값", kRed, {{0, 1}, {1, 2}}}}}};
  std::string why;
  EXPECT_FALSE(bot::WriteChartPng(chart, dir / "file/chart.png", &why));
  EXPECT_NE(why.find("chart.png"), std::string::npos) << why;
}

}  // namespace
