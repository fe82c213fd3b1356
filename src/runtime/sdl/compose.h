// Drawing pictures on the CPU into a 32-bit surface: the window of a machine without a GPU, and screenshots.
// SDL's own software blits take a slow path for every faded or tinted picture; these stay quick for all.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "runtime/types.h"

namespace rt {

enum class Mix { kNone, kBlend, kAdd };

// Whether a surface has the layout these functions write: 32 bits a pixel, red, green and blue in bits
// 16..23, 8..15 and 0..7 (ARGB8888 or XRGB8888).
bool Composable(const SDL_Surface* target);

// Where a picture has any pixel that is not fully clear: for each row, the columns [first, last). Most
// sprites are a shape in a clear box, so blending only there skips most of their area.
struct Coverage {
  int top = 0, bottom = 0;  // rows [top, bottom) hold something
  std::vector<std::pair<std::uint16_t, std::uint16_t>> rows;  // per row of the picture; first == last: clear
  bool opaque = false;      // every pixel is fully opaque
  std::size_t bytes() const { return rows.capacity() * sizeof(rows[0]); }
};
// Measures an ARGB8888 picture once, when it is made.
Coverage CoverageOf(const SDL_Surface* picture);

// Draws an ARGB8888 picture with its top-left corner at (x, y), clipped to the target. `alpha` and `tint`
// multiply the picture's own alpha and colour; Mix::kNone replaces what is there, kAdd adds to it. With the
// picture's coverage, blending and adding skip what is clear (which they leave as it is anyway).
void ComposePicture(const SDL_Surface* picture, SDL_Surface* target, int x, int y, Uint8 alpha, Color tint,
                    Mix mix, const Coverage* coverage = nullptr);

// Blends a rectangle of one colour over the target, clipped to it.
void ComposeFill(SDL_Surface* target, const SDL_Rect& rect, Color color, Uint8 alpha);

}  // namespace rt
