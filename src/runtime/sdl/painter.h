// Renders a frame's draw list with an SDL renderer, rasterising pictures and text at the output's real size.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>
#include <unordered_map>

#include "runtime/assets.h"
#include "runtime/draw_list.h"

namespace rt {

class Painter {
 public:
  Painter(SDL_Renderer* renderer, const Assets& assets);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // Room pixel (x, y) lands on output pixel (offset_x + x * scale, offset_y + y * scale).
  void SetView(double scale, double offset_x, double offset_y);
  void Paint(const DrawList& list);
  void DrawSprite(const SpriteCmd& cmd);
  void DrawText(const TextCmd& cmd);
  void DrawRect(const RectCmd& cmd);
  // Width of a text in room pixels (layout of the contact sheet).
  int TextWidth(const std::string& font, const std::string& text);

 private:
  SDL_Texture* SpriteTexture(SpriteId id, int frame, double raster_scale);
  SDL_Texture* Placeholder();
  TTF_Font* Font(const std::string& name, int pixel_size);
  SDL_Texture* TextTexture(const std::string& font, int size, const std::string& text, int outline);
  void DropCaches();

  SDL_Renderer* renderer_;
  const Assets& assets_;
  double scale_ = 1, offset_x_ = 0, offset_y_ = 0;
  std::unordered_map<std::string, SDL_Texture*> sprites_;
  std::unordered_map<std::string, SDL_Texture*> texts_;
  std::unordered_map<std::string, TTF_Font*> fonts_;
  std::unordered_map<std::string, std::string> font_files_;
  SDL_Texture* placeholder_ = nullptr;
};

// Draws a list into a 960x540 PNG with the software renderer; false when it cannot be written.
bool WritePng(const Assets& assets, const DrawList& list, const std::string& path);

// Every sprite with all its frames and names, on one sheet.
bool WriteContactSheet(const Assets& assets, const std::string& path);

}  // namespace rt
