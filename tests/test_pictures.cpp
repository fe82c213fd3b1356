// Every picture in the asset manifests, drawn by the game's own SVG rasteriser: it must load,
// have the manifest's size, and show something in at least one frame.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <string>

#include "runtime/assets.h"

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

}  // namespace
