// Draws pictures with the game's own SVG rasteriser (SDL_image) into a PNG, from a plan on stdin.
// Plan lines:  canvas W H R G B | checker W H | svg PATH X Y W H [ALPHA] | rect X Y W H R G B A
//              text FONT SIZE X Y R G B STRING... | save PATH
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

namespace {

// Reads drawing commands from standard input, one per line, and applies each to a single in-memory
// surface that a save line writes out. The surface and the opened fonts are shared state: a canvas
// or checker line has to come before the drawing lines, and a later one replaces the picture. A
// failed svg or save is counted and the remaining lines still run, but the program then exits with
// 1.
SDL_Surface* canvas = nullptr;
std::map<std::string, TTF_Font*> fonts;

// Goes through a temporary surface because SDL_FillRect overwrites pixels, alpha included; only
// the blit mixes a translucent colour with what is already there.
void Fill(int x, int y, int w, int h, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, a));
  SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
  SDL_Rect dst{x, y, w, h};
  SDL_BlitSurface(s, nullptr, canvas, &dst);
  SDL_FreeSurface(s);
}

bool DrawSvg(const std::string& file, int x, int y, int w, int h, double alpha) {
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  if (!rw) return false;
  SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
  SDL_RWclose(rw);
  if (!s) return false;
  SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
  // Expects alpha from 0 to 1; the added 0.5 rounds, so 0.5 gives 128 and 1 gives 255.
  SDL_SetSurfaceAlphaMod(s, static_cast<Uint8>(alpha * 255 + 0.5));
  SDL_Rect dst{x, y, s->w, s->h};
  SDL_BlitSurface(s, nullptr, canvas, &dst);
  SDL_FreeSurface(s);
  return true;
}

}  // namespace

int main() {
  SDL_Init(0);
  TTF_Init();
  std::string line;
  int failures = 0;
  while (std::getline(std::cin, line)) {
    std::istringstream in(line);
    std::string op;
    in >> op;
    if (op == "canvas" || op == "checker") {
      int w, h, r = 255, g = 255, b = 255;
      in >> w >> h;
      if (op == "canvas") in >> r >> g >> b;
      if (canvas) SDL_FreeSurface(canvas);
      canvas = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
      SDL_FillRect(canvas, nullptr, SDL_MapRGBA(canvas->format, r, g, b, 255));
      // Every second 8-pixel square is grey: (8 + 0) / 8 is odd and filled, (8 + 8) / 8 is even
      // and stays white.
      if (op == "checker")
        for (int cy = 0; cy < h; cy += 8)
          for (int cx = 0; cx < w; cx += 8)
            if (((cx + cy) / 8) % 2) Fill(cx, cy, 8, 8, 214, 214, 214, 255);
    } else if (op == "svg") {
      std::string file;
      int x, y, w, h;
      double alpha = 1;
      in >> file >> x >> y >> w >> h;
      // A failed read can leave 0 in alpha, which would make the picture invisible, so the default
      // is set again.
      if (!(in >> alpha)) alpha = 1;
      if (!DrawSvg(file, x, y, w, h, alpha)) {
        std::fprintf(stderr, "cannot draw %s: %s\n", file.c_str(), IMG_GetError());
        ++failures;
      }
    } else if (op == "rect") {
      int x, y, w, h, r, g, b, a;
      in >> x >> y >> w >> h >> r >> g >> b >> a;
      Fill(x, y, w, h, r, g, b, a);
    } else if (op == "text") {
      std::string file;
      int size, x, y, r, g, b;
      in >> file >> size >> x >> y >> r >> g >> b;
      std::string rest;
      std::getline(in, rest);
      // Drops only the space that separates the colour from the string; further leading spaces are
      // drawn.
      if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
      std::string key = file + "@" + std::to_string(size);
      // A font that fails to open is stored as null, so it is not tried again at that size.
      if (!fonts.count(key)) fonts[key] = TTF_OpenFont(file.c_str(), size);
      if (!fonts[key] || rest.empty()) continue;
      SDL_Surface* t = TTF_RenderUTF8_Blended(fonts[key], rest.c_str(), SDL_Color{Uint8(r), Uint8(g), Uint8(b), 255});
      if (!t) continue;
      SDL_Rect dst{x, y, t->w, t->h};
      SDL_BlitSurface(t, nullptr, canvas, &dst);
      SDL_FreeSurface(t);
    } else if (op == "save") {
      std::string file;
      in >> file;
      if (canvas && IMG_SavePNG(canvas, file.c_str()) != 0) {
        std::fprintf(stderr, "cannot save %s\n", file.c_str());
        ++failures;
      }
    }
  }
  return failures ? 1 : 0;
}
