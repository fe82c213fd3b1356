// The CPU compositor against the arithmetic it promises, one pixel at a time: blending, adding, fading and
// tinting, at every placement and width, so a faster path cannot drift by a unit anywhere.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "runtime/sdl/compose.h"

namespace {

using rt::Color;
using rt::Mix;

// Expected works out one pixel the slow and plain way, and the first test holds rt::ComposePicture
// to it over the whole target, inside and outside the picture. The second test then uses
// ComposePicture and ComposeFill, one draw after another, as the reference for rt::ComposeInBands
// with and without helpers. The last test checks the coverage both of them are given. Pictures and
// targets come from generators with fixed seeds, so a failure repeats, and the tests free every
// surface by hand.
Uint32 Channel(Uint32 p, int shift) { return (p >> shift) & 0xff; }
// Adding 127 rounds where plain division would cut: 77 * 128 = 9856 gives 9983 / 255 = 39 and not
// 38.
Uint32 Div255(Uint32 x) { return (x + 127) / 255; }  // x / 255 to the nearest (no ties for products of bytes)

// What one picture pixel p does to the target pixel d.
Uint32 Expected(Uint32 d, Uint32 p, Uint8 alpha, Color tint, Mix mix) {
  // The pixel's own alpha is scaled by the draw's alpha first, and this rounded value is what the
  // colours below are weighted with. Rounding at another point would shift results by a unit.
  const Uint32 a = Div255(Channel(p, 24) * alpha);
  const Uint32 c[3] = {Div255(Channel(p, 16) * tint.r), Div255(Channel(p, 8) * tint.g), Div255(Channel(p, 0) * tint.b)};
  // Without mixing the target is overwritten, alpha included, and the colour is not weighted by
  // alpha.
  if (mix == Mix::kNone) return a << 24 | c[0] << 16 | c[1] << 8 | c[2];
  Uint32 out = 0;
  for (int k = 0; k < 3; ++k) {
    // Shifts 16, 8 and 0 for red, green and blue, the same order as in c.
    const int shift = 16 - 8 * k;
    const Uint32 dc = Channel(d, shift);
    Uint32 v;
    if (mix == Mix::kAdd) {
      v = std::min<Uint32>(255, dc + Div255(c[k] * a));
    } else {
      // This stretches 0 to 255 onto 0 to 256, so that the shift by 8 can stand for the division.
      // A target of 100 under 200 at alpha 128 gives a1 = 129 and (100 * 127 + 200 * 129) >> 8 =
      // 150.
      const Uint32 a1 = a + (a >> 7);  // 255 covers fully
      v = (dc * (256 - a1) + c[k] * a1) >> 8;
    }
    out |= v << shift;
  }
  const Uint32 da = Channel(d, 24);
  const Uint32 a1 = a + (a >> 7);
  // Adding light leaves the target's alpha alone, while blending moves it towards 255: 100 under
  // alpha 128 becomes 100 + (155 * 129 >> 8) = 178.
  const Uint32 out_alpha = mix == Mix::kAdd ? da : da + ((255 - da) * a1 >> 8);
  return out | out_alpha << 24;
}

// ARGB8888 has alpha in the top byte of the 32-bit value, which is what the shifts of 24, 16, 8
// and 0 expect. The caller frees the surface.
SDL_Surface* Surface(int w, int h) { return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888); }
// The pitch is in bytes, hence the division by 4. Nothing checks the range of x and y.
Uint32& At(SDL_Surface* s, int x, int y) { return static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x]; }

// A picture with clear margins, a clear hole, opaque runs and every kind of edge alpha.
SDL_Surface* Picture(int w, int h, std::mt19937& r) {
  SDL_Surface* s = Surface(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      Uint32 a = r() % 4 == 0 ? 255 : r() % 256;
      if (x < 2 || y == 0 || (x + y) % 11 == 0) a = 0;
      // This comes after the clearing and overrides it: in every third row the right half is
      // opaque without holes, which gives the long runs.
      if (y % 3 == 1 && x > w / 2) a = 255;
      // Clear pixels keep a random colour, so a path that lets the colour of an invisible pixel
      // through is caught.
      At(s, x, y) = a << 24 | (r() & 0xffffffu);
    }
  }
  return s;
}

TEST(Compose, EveryMixAlphaAndTintGivesTheArithmeticsResultAtEveryPlacement) {
  std::mt19937 r(7);
  struct Case {
    Mix mix;
    Uint8 alpha;
    Color tint;
  };
  const Case cases[] = {
      {Mix::kBlend, 255, rt::kWhite}, {Mix::kBlend, 128, rt::kWhite}, {Mix::kBlend, 255, Color{255, 90, 60}},
      {Mix::kBlend, 1, Color{10, 200, 255}}, {Mix::kAdd, 255, rt::kWhite}, {Mix::kAdd, 77, Color{255, 255, 0}},
      {Mix::kNone, 200, Color{128, 128, 128}},
  };
  // Widths round the four-pixel steps, placements partly off every edge.
  const int widths[] = {1, 3, 4, 5, 12, 13, 17, 64};
  const int places[][2] = {{0, 0}, {3, 5}, {-2, -1}, {30, 20}, {-10, 18}};
  for (const Case& c : cases) {
    for (const int w : widths) {
      SDL_Surface* picture = Picture(w, 9, r);
      const rt::Coverage coverage = rt::CoverageOf(picture);
      for (const auto& place : places) {
        // Coverage may save work but must not change a pixel, so both ways are held to the same
        // expected values.
        for (const bool with_coverage : {false, true}) {
          SDL_Surface* target = Surface(40, 24);
          for (int y = 0; y < target->h; ++y) {
            // The target's alpha is random too, since blending has to update it.
            for (int x = 0; x < target->w; ++x) At(target, x, y) = r();
          }
          // Composing overwrites the target, and the expected value needs the pixel as it was.
          SDL_Surface* before = SDL_DuplicateSurface(target);
          rt::ComposePicture(picture, target, place[0], place[1], c.alpha, c.tint, c.mix,
                             with_coverage ? &coverage : nullptr);
          int wrong = 0;
          for (int y = 0; y < target->h; ++y) {
            for (int x = 0; x < target->w; ++x) {
              const int px = x - place[0], py = y - place[1];
              const bool on = px >= 0 && py >= 0 && px < picture->w && py < picture->h;
              const Uint32 want = on ? Expected(At(before, x, y), At(picture, px, py), c.alpha, c.tint, c.mix) : At(before, x, y);
              // Every wrong pixel is counted but just the first is reported, which keeps a broken
              // path from flooding the output.
              if (At(target, x, y) != want && wrong++ == 0) {
                ADD_FAILURE() << "mix " << static_cast<int>(c.mix) << " alpha " << int{c.alpha} << " width " << w
                              << " at " << place[0] << "," << place[1] << ": pixel " << x << "," << y << " is "
                              << std::hex << At(target, x, y) << ", expected " << want;
              }
            }
          }
          SDL_FreeSurface(before);
          SDL_FreeSurface(target);
        }
      }
      SDL_FreeSurface(picture);
    }
  }
}

// A crowd of pictures (many opaque ones on top of each other, faded, added, clipped to a view) and fills,
// composed in bands with the skipping of what is hidden, against each composed whole in turn.
TEST(Compose, BandsGiveTheSamePixelsAsEachDrawInTurn) {
  std::mt19937 r(11);
  std::vector<SDL_Surface*> pictures;
  std::vector<rt::Coverage> coverages;
  for (int i = 0; i < 6; ++i) {
    SDL_Surface* p = Picture(20 + static_cast<int>(r() % 90), 15 + static_cast<int>(r() % 80), r);
    if (i % 2 == 0) {  // a solid middle, as most sprites have
      for (int y = 2; y < p->h - 2; ++y) {
        // Setting the alpha bits keeps the random colours and makes the middle hide what lies
        // below, so there is something to skip.
        for (int x = 3; x < p->w - 3; ++x) At(p, x, y) |= 0xff000000u;
      }
    }
    pictures.push_back(p);
  }
  SDL_Surface* opaque = Surface(70, 50);
  SDL_FillRect(opaque, nullptr, 0xff336699u);
  pictures.push_back(opaque);
  // All coverages are made before the draws take their addresses; growing the vector later could
  // leave those pointers dangling.
  for (SDL_Surface* p : pictures) coverages.push_back(rt::CoverageOf(p));

  const SDL_Rect whole{0, 0, 150, 100}, view{10, 6, 120, 80};
  // Alone, and with helpers that take bands beside it round after round.
  rt::BandScratch alone, shared(3);
  for (int round = 0; round < 20; ++round) {
    std::vector<rt::ComposeOp> ops;
    for (int i = 0; i < 60; ++i) {
      const size_t k = r() % pictures.size();
      const Mix mix = k == pictures.size() - 1 ? Mix::kNone : r() % 5 == 0 ? Mix::kAdd : Mix::kBlend;
      const Uint8 alpha = r() % 3 == 0 ? static_cast<Uint8>(r() % 256) : 255;
      const SDL_Rect clip = r() % 2 ? view : whole;
      // x runs from -40 to 129 and y from -30 to 89, so draws hang over all four edges of the 150
      // by 100 target.
      const int x = static_cast<int>(r() % 170) - 40, y = static_cast<int>(r() % 120) - 30;
      if (r() % 6 == 0) {
        ops.push_back({nullptr, nullptr, clip, SDL_Rect{x, y, static_cast<int>(r() % 80), static_cast<int>(r() % 60)}, alpha,
                       Color{static_cast<Uint8>(r()), static_cast<Uint8>(r()), static_cast<Uint8>(r())}, Mix::kBlend});
      } else {
        // For a picture just the corner of the rectangle counts, so its width and height are left
        // at 0.
        ops.push_back({pictures[k], &coverages[k], clip, SDL_Rect{x, y, 0, 0}, alpha,
                       r() % 4 == 0 ? Color{200, 120, 40} : rt::kWhite, mix});
      }
    }
    SDL_Surface* each = Surface(whole.w, whole.h);
    SDL_Surface* banded = Surface(whole.w, whole.h);
    SDL_Surface* threaded = Surface(whole.w, whole.h);
    const std::optional<Color> background =
        round % 2 ? std::optional<Color>(Color{12, 34, 56}) : std::nullopt;
    for (int y = 0; y < whole.h; ++y) {
      // The three targets start from the same random pixels. In even rounds there is no
      // background, and what the draws leave uncovered must still show them.
      for (int x = 0; x < whole.w; ++x) At(each, x, y) = At(banded, x, y) = At(threaded, x, y) = r();
    }
    // The fill comes before the first clip is set, because SDL_FillRect keeps to the clip of its
    // surface.
    if (background) SDL_FillRect(each, nullptr, SDL_MapRGB(each->format, background->r, background->g, background->b));
    for (const rt::ComposeOp& op : ops) {
      SDL_SetClipRect(each, &op.clip);
      if (op.picture) {
        rt::ComposePicture(op.picture, each, op.rect.x, op.rect.y, op.alpha, op.tint, op.mix, op.coverage);
      } else {
        rt::ComposeFill(each, op.rect, op.tint, op.alpha);
      }
    }
    rt::ComposeInBands(banded, ops, background, &alone);
    rt::ComposeInBands(threaded, ops, background, &shared);
    int wrong = 0, wrong_threaded = 0;
    for (int y = 0; y < whole.h; ++y) {
      for (int x = 0; x < whole.w; ++x) {
        wrong += At(each, x, y) != At(banded, x, y);
        wrong_threaded += At(each, x, y) != At(threaded, x, y);
      }
    }
    EXPECT_EQ(wrong, 0) << "round " << round;
    EXPECT_EQ(wrong_threaded, 0) << "round " << round << ", with helpers";
    // The clips of the single draws must not remain on the target, or later drawing would be cut.
    EXPECT_EQ(banded->clip_rect.w, whole.w);
    SDL_FreeSurface(each);
    SDL_FreeSurface(banded);
    SDL_FreeSurface(threaded);
  }
  for (SDL_Surface* p : pictures) SDL_FreeSurface(p);
}

TEST(Compose, CoverageFindsEachRowsInkedColumnsAndWhetherAllIsOpaque) {
  SDL_Surface* s = Surface(6, 4);
  SDL_FillRect(s, nullptr, 0);
  At(s, 2, 1) = 0x10ffffffu;
  At(s, 4, 1) = 0xff000000u;
  At(s, 0, 2) = 0xff123456u;
  const rt::Coverage c = rt::CoverageOf(s);
  EXPECT_EQ(c.top, 1);
  // The bottom is one past the last inked row, and the column pairs end one past the last inked
  // pixel as well: ink at 2 and 4 gives 2 to 5.
  EXPECT_EQ(c.bottom, 3);
  EXPECT_EQ(c.rows[1], std::make_pair(std::uint16_t{2}, std::uint16_t{5}));
  EXPECT_EQ(c.rows[2], std::make_pair(std::uint16_t{0}, std::uint16_t{1}));
  // A row without ink has an empty range, whatever its position.
  EXPECT_EQ(c.rows[3].first, c.rows[3].second);
  EXPECT_EQ(c.solid[1], std::make_pair(std::uint16_t{4}, std::uint16_t{5}));  // the faint pixel hides nothing
  EXPECT_EQ(c.solid[2], std::make_pair(std::uint16_t{0}, std::uint16_t{1}));
  EXPECT_FALSE(c.opaque);
  SDL_FillRect(s, nullptr, 0xff00ff00u);
  EXPECT_TRUE(rt::CoverageOf(s).opaque);
  SDL_FreeSurface(s);
}

}  // namespace
