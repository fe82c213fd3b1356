// Every picture in the asset manifests, drawn by the game's own SVG rasteriser: it must load,
// have the manifest's size, and show something in at least one frame.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>

#include "game_world.h"
#include "runtime/assets.h"
#include "temp_dir.h"

namespace {

// Counts pixels that are not fully transparent.
int InkedPixels(SDL_Surface* s) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  int inked = 0;
  for (int y = 0; y < rgba->h; ++y) {
    const Uint8* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x) inked += row[4 * x + 3] != 0;
  }
  SDL_FreeSurface(rgba);
  return inked;
}

TEST(Pictures, EveryFrameLoadsAtItsManifestSizeAndEverySpriteShowsSomething) {
  const rt::Assets assets = rt::Assets::Load(FROGMINE_SOURCE_ASSETS);
  ASSERT_GT(assets.sprite_count(), 0) << "no sprites in " << FROGMINE_SOURCE_ASSETS << "/manifest";
  for (int id = 0; id < assets.sprite_count(); ++id) {
    const rt::SpriteInfo& info = assets.sprite(id);
    int inked = 0;
    for (size_t f = 0; f < info.frames.size(); ++f) {
      const std::string path = assets.dir() + "/" + info.frames[f];
      SDL_Surface* s = IMG_Load(path.c_str());
      if (!s) {
        ADD_FAILURE() << info.name << " frame " << f << ": cannot load " << info.frames[f] << ": "
                      << IMG_GetError();
        continue;
      }
      // The rasteriser rounds a fractional size up; the manifest size is what the game scales by.
      EXPECT_LE(std::fabs(s->w - info.width), 1.0) << info.name << " frame " << f << " is " << s->w
                                                   << " wide, its manifest says " << info.width;
      EXPECT_LE(std::fabs(s->h - info.height), 1.0) << info.name << " frame " << f << " is " << s->h
                                                    << " high, its manifest says " << info.height;
      inked += InkedPixels(s);
      SDL_FreeSurface(s);
    }
    // A single frame may be clear on purpose (a finished cooldown dial), a whole sprite not.
    EXPECT_GT(inked, 0) << info.name << ": every frame is empty (is its SVG drawn with tags the game ignores?)";
  }
}

// The share of pixels in a room box whose colour is within `tolerance` of `c` on every channel.
double ShareNear(SDL_Surface* s, int x0, int y0, int x1, int y1, SDL_Color c, int tolerance = 40) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  int near = 0, all = 0;
  for (int y = y0; y < y1; ++y) {
    const Uint8* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
    for (int x = x0; x < x1; ++x, ++all) {
      const Uint8* p = row + 4 * x;
      near += std::abs(p[0] - c.r) <= tolerance && std::abs(p[1] - c.g) <= tolerance && std::abs(p[2] - c.b) <= tolerance;
    }
  }
  SDL_FreeSurface(rgba);
  return all ? static_cast<double>(near) / all : 0;
}

// The screenshots of docs/screens/ (tools/screens.sh) are what the README and a reviewer look at: each is a
// whole view with a picture in it, and those of the stand-ins are among them.
TEST(Screens, EveryDocumentedScreenIsAWholeViewWithAPicture) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::path(FROGMINE_SOURCE_ASSETS).parent_path() / "docs" / "screens";
  std::set<std::string> names;
  for (const fs::directory_entry& e : fs::directory_iterator(dir)) {
    if (e.path().extension() != ".png") continue;
    names.insert(e.path().stem().string());
    SDL_Surface* s = IMG_Load(e.path().c_str());
    ASSERT_NE(s, nullptr) << e.path() << ": " << IMG_GetError();
    // The field in a phone's and a tablet's window shows as those windows do; the rest as the view.
    const std::string stem = e.path().stem().string();
    const auto [w, h] = stem == "r_korea_phone" ? std::pair{1560, 720} : stem == "r_korea_tablet" ? std::pair{1024, 768} : std::pair{960, 540};
    EXPECT_EQ(s->w, w) << e.path();
    EXPECT_EQ(s->h, h) << e.path();
    EXPECT_LT(ShareNear(s, 0, 0, s->w, s->h, SDL_Color{0, 0, 0, 255}, 8), 0.5) << e.path() << " is mostly black";
    SDL_FreeSurface(s);
  }
  for (const char* want : {"r_title", "r_korea", "r_store", "trade", "book", "google", "set", "standin_video",
                           "standin_video_watched", "standin_halloffame", "standin_interstitial", "wave", "boss",
                           "promotion", "r_korea_phone", "r_korea_tablet"}) {
    EXPECT_TRUE(names.count(want)) << "docs/screens/" << want << ".png is missing (tools/screens.sh)";
  }
}

// A script run over the desktop stand-ins shows their banner where a player sees it: in the middle of the
// top edge, the bay that no button or notice of the game takes; the scripted services show none.
TEST(Screens, AScreenshotOverTheDesktopStandInsShowsTheBannerInItsBay) {
  frog::testing::TempDir dir;
  const SDL_Color banner_green{92, 191, 58, 255};
  for (const bool desktop : {false, true}) {
    SCOPED_TRACE(desktop ? "--services desktop" : "scripted services");
    const std::string save = dir / (desktop ? "desk" : "plain"), shot = save + ".png";
    std::filesystem::create_directories(save);
    std::ofstream(save + ".script") << "frames 100\nset tutorial 77\ngoto r_korea\nframes 60\nscreenshot " << shot << "\n";
    const frog::testing::GameRun r = frog::testing::RunCommand(
        std::string("'") + FROGMINE_EXE + "' --headless " + (desktop ? "--services desktop " : "") + "--save-dir '" +
            save + "' --script '" + save + ".script'",
        save + ".err");
    ASSERT_EQ(r.status, 0) << r.err;
    SDL_Surface* s = IMG_Load(shot.c_str());
    ASSERT_NE(s, nullptr) << IMG_GetError();
    const double green = ShareNear(s, 330, 4, 630, 46, banner_green);
    if (desktop) {
      EXPECT_GT(green, 0.35);
    } else {
      EXPECT_LT(green, 0.05);
    }
    SDL_FreeSurface(s);
  }
}

}  // namespace
