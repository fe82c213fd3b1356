// Windows of every shape: how the view fits in them, where a touch counts, and the screenshots that show
// a window's whole picture, surround and all.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>

#include "game_world.h"
#include "temp_dir.h"
#include "runtime/window_fit.h"

namespace frog {
namespace {

using rt::PointerEvent;

TEST(WindowFit, TheViewKeepsItsSizeAndPlaceAndTheWindowShowsTheRoomAroundIt) {
  struct Case {
    int w, h;
    double scale, left, top, right, bottom;
  };
  const Case cases[] = {
      {960, 540, 1, 0, 0, 960, 540},                         // the view's own shape: no surround
      {1920, 1080, 2, 0, 0, 960, 540},
      {1560, 720, 720.0 / 540, -105, 0, 1065, 540},          // a 19.5:9 phone: the sides
      {2400, 1080, 2, -120, 0, 1080, 540},                   // 20:9
      {2560, 1080, 2, -160, 0, 1120, 540},                   // 21:9
      {1024, 768, 1024.0 / 960, 0, -90, 960, 630},           // a 4:3 tablet: above and below
      {1280, 800, 1280.0 / 960, 0, -30, 960, 570},           // 16:10
      {720, 1280, 0.75, 0, -584, 960, 1122.6667},            // portrait: the game with the room above and below
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    const rt::WindowFit fit = rt::FitWindow(c.w, c.h);
    EXPECT_NEAR(fit.scale, c.scale, 1e-9);
    EXPECT_NEAR(fit.visible.left, c.left, 1e-3);
    EXPECT_NEAR(fit.visible.top, c.top, 1e-3);
    EXPECT_NEAR(fit.visible.right, c.right, 1e-3);
    EXPECT_NEAR(fit.visible.bottom, c.bottom, 1e-3);
    // The view lands on whole pixels, centred: the same margin on both sides, give or take one.
    EXPECT_EQ(fit.offset_x, std::round(fit.offset_x));
    EXPECT_EQ(fit.offset_y, std::round(fit.offset_y));
    EXPECT_LE(std::abs((c.w - 960 * fit.scale) - 2 * fit.offset_x), 1.0);
    EXPECT_LE(std::abs((c.h - 540 * fit.scale) - 2 * fit.offset_y), 1.0);
  }
}

TEST(WindowFit, ATouchInTheSurroundTouchesNothingButAReleaseAlwaysCounts) {
  using T = PointerEvent::Type;
  struct Case {
    T type;
    double x, y;
    bool delivered;
  };
  const Case cases[] = {
      {T::kPress, 480, 270, true},   {T::kPress, 0, 0, true},       {T::kPress, 959.9, 539.9, true},
      {T::kPress, -1, 270, false},   {T::kPress, 960, 270, false},  {T::kPress, 480, -0.5, false},
      {T::kPress, 480, 540, false},  {T::kMove, -40, 300, false},   {T::kMove, 1000, 300, false},
      {T::kMove, 10, 300, true},  // a held finger that slides on into the view moves there
      {T::kRelease, -200, 900, true},
  };
  for (const Case& c : cases) {
    const auto ev = rt::PointerFromWindow(c.type, c.x, c.y);
    EXPECT_EQ(ev.has_value(), c.delivered) << static_cast<int>(c.type) << " at " << c.x << "," << c.y;
    if (ev && c.type != T::kRelease) {
      EXPECT_EQ(ev->x, c.x);
      EXPECT_EQ(ev->y, c.y);
    }
  }
}

// Pixels of pure black, which the game never draws, in a band of the picture.
int BlackPixels(SDL_Surface* s, int x0, int y0, int x1, int y1) {
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  int black = 0;
  for (int y = y0; y < y1; ++y) {
    const Uint8* row = static_cast<const Uint8*>(rgb->pixels) + y * rgb->pitch;
    for (int x = x0; x < x1; ++x) black += row[4 * x] == 0 && row[4 * x + 1] == 0 && row[4 * x + 2] == 0;
  }
  SDL_FreeSurface(rgb);
  return black;
}

// Whether `inner` is the band of `outer` from column x on, pixel for pixel.
bool SameBand(SDL_Surface* outer, int x, SDL_Surface* inner) {
  SDL_Surface* a = SDL_ConvertSurfaceFormat(outer, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_Surface* b = SDL_ConvertSurfaceFormat(inner, SDL_PIXELFORMAT_RGBA32, 0);
  bool same = a->h == b->h && x + b->w <= a->w;
  for (int y = 0; same && y < b->h; ++y) {
    same = std::memcmp(static_cast<const Uint8*>(a->pixels) + y * a->pitch + 4 * x,
                       static_cast<const Uint8*>(b->pixels) + y * b->pitch, static_cast<size_t>(b->w) * 4) == 0;
  }
  SDL_FreeSurface(a);
  SDL_FreeSurface(b);
  return same;
}

TEST(WindowFit, ASizedScreenshotShowsTheRoomInTheSurroundAndTheViewAsTheViewsOwn) {
  testing::TempDir dir;
  const std::string d = dir / "shots";
  std::filesystem::create_directories(d);
  std::string script = "frames 60\nset tutorial 77\n";
  for (const char* room : {"r_korea", "r_store", "trade", "book", "google", "set"}) {
    script += std::string("goto ") + room + "\nframes 10\n";
    script += "screenshot " + d + "/" + room + "_wide.png 2520 1080\n";
    script += "screenshot " + d + "/" + room + "_tall.png 1024 768\n";
    script += "screenshot " + d + "/" + room + "_view.png\n";
    script += "screenshot " + d + "/" + room + "_double.png 1920 1080\n";
  }
  const testing::GameRun run = testing::RunGame(script, dir / "save", 3);
  ASSERT_EQ(run.status, 0) << run.err;
  for (const char* room : {"r_korea", "r_store", "trade", "book", "google", "set"}) {
    SCOPED_TRACE(room);
    SDL_Surface* wide = IMG_Load((d + "/" + room + "_wide.png").c_str());
    SDL_Surface* tall = IMG_Load((d + "/" + room + "_tall.png").c_str());
    SDL_Surface* view = IMG_Load((d + "/" + room + "_view.png").c_str());
    SDL_Surface* twice = IMG_Load((d + "/" + room + "_double.png").c_str());
    ASSERT_TRUE(wide && tall && view && twice);
    EXPECT_EQ(wide->w, 2520);
    EXPECT_EQ(wide->h, 1080);
    EXPECT_EQ(tall->w, 1024);
    EXPECT_EQ(tall->h, 768);
    EXPECT_EQ(view->w, 960);
    EXPECT_EQ(view->h, 540);
    // 21:9: 300 pixels on each side beyond the view; 4:3: 96 above and below.
    EXPECT_EQ(BlackPixels(wide, 0, 0, 300, 1080), 0);
    EXPECT_EQ(BlackPixels(wide, 2220, 0, 2520, 1080), 0);
    EXPECT_EQ(BlackPixels(tall, 0, 0, 1024, 96), 0);
    EXPECT_EQ(BlackPixels(tall, 0, 672, 1024, 768), 0);
    // The view within the wide window is the view of a window of its own shape at that scale, pixel for pixel.
    EXPECT_TRUE(SameBand(wide, 300, twice)) << "the view changed in a wide window";
    SDL_FreeSurface(wide);
    SDL_FreeSurface(tall);
    SDL_FreeSurface(view);
    SDL_FreeSurface(twice);
  }
}

TEST(WindowFit, AScreenshotSizeOutOfBoundsIsAFaultOfTheScript) {
  testing::TempDir dir;
  for (const char* bad : {"screenshot a.png 2520", "screenshot a.png 0 540", "screenshot a.png 9000 540",
                          "screenshot a.png 12.5 540", "screenshot a.png 960 540 1"}) {
    const testing::GameRun run = testing::RunGame(std::string("frames 1\n") + bad + "\n", dir / "save", 1);
    EXPECT_EQ(run.status, 2) << bad;
    EXPECT_NE(run.err.find("line 2: 'screenshot' takes a file name"), std::string::npos) << run.err;
  }
}

}  // namespace
}  // namespace frog
