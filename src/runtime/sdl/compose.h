// Drawing pictures on the CPU into a 32-bit surface: the window of a machine without a GPU, and screenshots.
// SDL's own software blits take a slow path for every faded or tinted picture; these stay quick for all.
#pragma once

#include <SDL.h>

#include "runtime/types.h"

namespace rt {

enum class Mix { kNone, kBlend, kAdd };

// Whether a surface has the layout these functions write: 32 bits a pixel, red, green and blue in bits
// 16..23, 8..15 and 0..7 (ARGB8888 or XRGB8888).
bool Composable(const SDL_Surface* target);

// Draws an ARGB8888 picture with its top-left corner at (x, y), clipped to the target. `alpha` and `tint`
// multiply the picture's own alpha and colour; Mix::kNone replaces what is there, kAdd adds to it.
void ComposePicture(const SDL_Surface* picture, SDL_Surface* target, int x, int y, Uint8 alpha, Color tint,
                    Mix mix);

// Blends a rectangle of one colour over the target, clipped to it.
void ComposeFill(SDL_Surface* target, const SDL_Rect& rect, Color color, Uint8 alpha);

}  // namespace rt
