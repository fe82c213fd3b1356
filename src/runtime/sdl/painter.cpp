// Draw-list rendering: sprites rasterised from SVG at the needed size, text rendered at output size.
#include "runtime/sdl/painter.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace rt {

namespace fs = std::filesystem;

namespace {

constexpr size_t kMaxCachedTextures = 3000;

// Where Debian and most desktops keep fonts; the asset folder comes first so a shipped font wins.
std::string FindFontFile(const std::string& asset_dir, const std::string& file) {
  static const char* kDirs[] = {"fonts", "/usr/share/fonts/truetype/nanum", "/usr/share/fonts/truetype",
                                "/usr/share/fonts", "/usr/local/share/fonts"};
  std::error_code ec;
  for (const char* d : kDirs) {
    const fs::path dir = d[0] == '/' ? fs::path(d) : fs::path(asset_dir) / d;
    if (fs::exists(dir / file, ec)) return (dir / file).string();
  }
  for (const char* d : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
    for (auto it = fs::recursive_directory_iterator(d, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
      if (it->path().filename() == file) return it->path().string();
    }
  }
  return "";
}

// Raster sizes step by quarter octaves so a zooming picture does not fill the cache.
double QuantiseScale(double s) {
  s = std::clamp(s, 1.0 / 16, 8.0);
  return std::pow(2.0, std::ceil(std::log2(s) * 4 - 1e-9) / 4);
}

SDL_Surface* LoadPicture(const std::string& path, int w, int h) {
  if (path.size() > 4 && path.compare(path.size() - 4, 4, ".svg") == 0) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return nullptr;
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    return s;
  }
  return IMG_Load(path.c_str());
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer, const Assets& assets) : renderer_(renderer), assets_(assets) {
  if (!TTF_WasInit()) TTF_Init();
}

Painter::~Painter() {
  DropCaches();
  if (placeholder_) SDL_DestroyTexture(placeholder_);
  for (auto& [k, f] : fonts_) TTF_CloseFont(f);
}

void Painter::DropCaches() {
  for (auto& [k, t] : sprites_) SDL_DestroyTexture(t);
  for (auto& [k, t] : texts_) SDL_DestroyTexture(t);
  sprites_.clear();
  texts_.clear();
}

void Painter::SetView(double scale, double offset_x, double offset_y) {
  if (std::fabs(scale - scale_) > 1e-9) {
    DropCaches();
    for (auto& [k, f] : fonts_) TTF_CloseFont(f);
    fonts_.clear();
  }
  scale_ = scale;
  offset_x_ = offset_x;
  offset_y_ = offset_y;
}

void Painter::Paint(const DrawList& list) {
  if (sprites_.size() + texts_.size() > kMaxCachedTextures) DropCaches();
  for (const DrawCmd& d : list) {
    switch (d.type) {
      case DrawCmd::Type::kSprite: DrawSprite(d.sprite); break;
      case DrawCmd::Type::kText: DrawText(d.text); break;
      case DrawCmd::Type::kRect: DrawRect(d.rect); break;
    }
  }
}

SDL_Texture* Painter::Placeholder() {
  if (!placeholder_) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 240, 96, 77, 255));
    SDL_Rect inner{3, 3, 10, 10};
    SDL_FillRect(s, &inner, SDL_MapRGBA(s->format, 255, 246, 224, 255));
    placeholder_ = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
  }
  return placeholder_;
}

SDL_Texture* Painter::SpriteTexture(SpriteId id, int frame, double raster_scale) {
  const SpriteInfo& info = assets_.sprite(id);
  const double q = QuantiseScale(raster_scale);
  const std::string key = std::to_string(id) + ":" + std::to_string(frame) + ":" + std::to_string(q);
  if (auto it = sprites_.find(key); it != sprites_.end()) return it->second;
  const int w = std::clamp(static_cast<int>(std::lround(info.width * q)), 1, 4096);
  const int h = std::clamp(static_cast<int>(std::lround(info.height * q)), 1, 4096);
  const std::string path = (fs::path(assets_.dir()) / info.frames[static_cast<size_t>(frame)]).string();
  SDL_Texture* tex = nullptr;
  if (SDL_Surface* s = LoadPicture(path, w, h)) {
    tex = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
  }
  if (!tex) {
    static std::unordered_map<std::string, bool> reported;
    if (!reported[path]) std::fprintf(stderr, "frogmine: cannot load picture %s\n", path.c_str());
    reported[path] = true;
    tex = Placeholder();
    return tex;
  }
  SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
  sprites_.emplace(key, tex);
  return tex;
}

void Painter::DrawSprite(const SpriteCmd& cmd) {
  if (cmd.sprite < 0 || cmd.sprite >= assets_.sprite_count() || cmd.alpha <= 0) return;
  const SpriteInfo& info = assets_.sprite(cmd.sprite);
  if (info.frames.empty()) return;
  const int frame = std::clamp(cmd.frame, 0, static_cast<int>(info.frames.size()) - 1);
  const double ax = std::fabs(cmd.xscale), ay = std::fabs(cmd.yscale);
  if (ax == 0 || ay == 0) return;
  SDL_Texture* tex = SpriteTexture(cmd.sprite, frame, scale_ * std::max(ax, ay));
  const double w = info.width * ax * scale_, h = info.height * ay * scale_;
  const double ox = (cmd.xscale < 0 ? info.width - info.origin_x : info.origin_x) * ax * scale_;
  const double oy = (cmd.yscale < 0 ? info.height - info.origin_y : info.origin_y) * ay * scale_;
  const SDL_FRect dst{static_cast<float>(offset_x_ + cmd.x * scale_ - ox),
                      static_cast<float>(offset_y_ + cmd.y * scale_ - oy), static_cast<float>(w),
                      static_cast<float>(h)};
  const SDL_FPoint centre{static_cast<float>(ox), static_cast<float>(oy)};
  const int flip = (cmd.xscale < 0 ? SDL_FLIP_HORIZONTAL : 0) | (cmd.yscale < 0 ? SDL_FLIP_VERTICAL : 0);
  SDL_SetTextureColorMod(tex, cmd.tint.r, cmd.tint.g, cmd.tint.b);
  SDL_SetTextureAlphaMod(tex, static_cast<Uint8>(std::lround(std::clamp(cmd.alpha, 0.0, 1.0) * 255)));
  SDL_SetTextureBlendMode(tex, cmd.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  SDL_RenderCopyExF(renderer_, tex, nullptr, &dst, -cmd.angle, &centre, static_cast<SDL_RendererFlip>(flip));
}

TTF_Font* Painter::Font(const std::string& name, int pixel_size) {
  const std::string key = name + "@" + std::to_string(pixel_size);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  const FontInfo* info = assets_.FindFont(name);
  auto file_it = font_files_.find(name);
  if (file_it == font_files_.end()) {
    std::string found;
    if (info) {
      for (const auto& f : info->files) {
        found = FindFontFile(assets_.dir(), f);
        if (!found.empty()) break;
      }
    }
    if (found.empty()) found = FindFontFile(assets_.dir(), "NanumGothic.ttf");
    if (found.empty()) std::fprintf(stderr, "frogmine: no font file for %s\n", name.c_str());
    file_it = font_files_.emplace(name, found).first;
  }
  TTF_Font* font = file_it->second.empty() ? nullptr : TTF_OpenFont(file_it->second.c_str(), pixel_size);
  if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  fonts_.emplace(key, font);
  return font;
}

// A text is a white texture tinted per draw; fonts marked for it get a warm dark outline behind,
// so light texts (a yellow "+150", a white clock) read over bright pictures.
SDL_Texture* Painter::TextTexture(const std::string& font_name, int size, const std::string& text, int outline) {
  const std::string key = font_name + "@" + std::to_string(size) + "/" + std::to_string(outline) + ":" + text;
  if (auto it = texts_.find(key); it != texts_.end()) return it->second;
  TTF_Font* font = Font(font_name, size);
  if (!font) return nullptr;
  TTF_SetFontOutline(font, outline);
  SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
  TTF_SetFontOutline(font, 0);
  if (!s) return nullptr;
  SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, s);
  SDL_FreeSurface(s);
  if (tex) texts_.emplace(key, tex);
  return tex;
}

void Painter::DrawText(const TextCmd& cmd) {
  if (cmd.text.empty() || cmd.alpha <= 0) return;
  const FontInfo* info = assets_.FindFont(cmd.font);
  const int size = std::max(4, static_cast<int>(std::lround((info ? info->size : 20) * cmd.scale * scale_)));
  const Uint8 alpha = static_cast<Uint8>(std::lround(std::clamp(cmd.alpha, 0.0, 1.0) * 255));
  const float x = static_cast<float>(std::round(offset_x_ + cmd.x * scale_));
  const float y = static_cast<float>(std::round(offset_y_ + cmd.y * scale_));
  // Dark texts need no outline: it would only thicken them.
  const bool light = cmd.color.r + cmd.color.g + cmd.color.b > 3 * 96;
  if (info && info->outline && light) {
    const int outline = std::max(1, static_cast<int>(std::lround(size / 11.0)));
    if (SDL_Texture* back = TextTexture(cmd.font, size, cmd.text, outline)) {
      int w = 0, h = 0;
      SDL_QueryTexture(back, nullptr, nullptr, &w, &h);
      const SDL_FRect dst{x - outline, y - outline, static_cast<float>(w), static_cast<float>(h)};
      SDL_SetTextureColorMod(back, 43, 33, 24);
      SDL_SetTextureAlphaMod(back, alpha);
      SDL_SetTextureBlendMode(back, SDL_BLENDMODE_BLEND);
      SDL_RenderCopyF(renderer_, back, nullptr, &dst);
    }
  }
  SDL_Texture* tex = TextTexture(cmd.font, size, cmd.text, 0);
  if (!tex) return;
  int w = 0, h = 0;
  SDL_QueryTexture(tex, nullptr, nullptr, &w, &h);
  const SDL_FRect dst{x, y, static_cast<float>(w), static_cast<float>(h)};
  SDL_SetTextureColorMod(tex, cmd.color.r, cmd.color.g, cmd.color.b);
  SDL_SetTextureAlphaMod(tex, alpha);
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  SDL_RenderCopyF(renderer_, tex, nullptr, &dst);
}

void Painter::DrawRect(const RectCmd& cmd) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, cmd.color.r, cmd.color.g, cmd.color.b,
                         static_cast<Uint8>(std::lround(std::clamp(cmd.alpha, 0.0, 1.0) * 255)));
  const SDL_FRect r{static_cast<float>(offset_x_ + cmd.rect.left * scale_),
                    static_cast<float>(offset_y_ + cmd.rect.top * scale_),
                    static_cast<float>((cmd.rect.right - cmd.rect.left) * scale_),
                    static_cast<float>((cmd.rect.bottom - cmd.rect.top) * scale_)};
  if (cmd.filled) {
    SDL_RenderFillRectF(renderer_, &r);
  } else {
    SDL_RenderDrawRectF(renderer_, &r);
  }
}

int Painter::TextWidth(const std::string& font_name, const std::string& text) {
  const FontInfo* info = assets_.FindFont(font_name);
  TTF_Font* font = Font(font_name, info ? info->size : 20);
  int w = 0, h = 0;
  if (font) TTF_SizeUTF8(font, text.c_str(), &w, &h);
  return w;
}

namespace {

struct SoftwareCanvas {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  SoftwareCanvas(int w, int h) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface) renderer = SDL_CreateSoftwareRenderer(surface);
  }
  ~SoftwareCanvas() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
  bool Save(const std::string& path) {
    SDL_RenderPresent(renderer);
    return IMG_SavePNG(surface, path.c_str()) == 0;
  }
};

}  // namespace

bool WritePng(const Assets& assets, const DrawList& list, const std::string& path) {
  SoftwareCanvas canvas(960, 540);
  if (!canvas.renderer) return false;
  SDL_SetRenderDrawColor(canvas.renderer, 0, 0, 0, 255);
  SDL_RenderClear(canvas.renderer);
  {
    Painter painter(canvas.renderer, assets);
    painter.Paint(list);
  }
  return canvas.Save(path);
}

bool WriteContactSheet(const Assets& assets, const std::string& path) {
  // Frames are shown up to 120 px on a side, wrapped into rows of a 1600 px wide sheet.
  constexpr int kWidth = 1600, kCell = 120, kGap = 12, kLabel = 26;
  struct Item {
    SpriteId id;
    int frame;
    double scale;
    int x, y;
  };
  std::vector<Item> items;
  std::vector<std::pair<std::string, std::pair<int, int>>> labels;
  int x = kGap, y = kGap, row_h = 0;
  for (SpriteId id = 0; id < assets.sprite_count(); ++id) {
    const SpriteInfo& s = assets.sprite(id);
    const double scale = std::min({1.0, kCell / std::max(1.0, s.width), kCell / std::max(1.0, s.height)});
    const int fw = static_cast<int>(std::ceil(s.width * scale)), fh = static_cast<int>(std::ceil(s.height * scale));
    const int n = static_cast<int>(s.frames.size());
    const int per_row = std::max(1, (kWidth - 2 * kGap) / (fw + 4));
    const int rows = (n + per_row - 1) / per_row;
    const int block_w = std::max(std::min(n, per_row) * (fw + 4), 150);
    if (x + block_w > kWidth - kGap) {
      x = kGap;
      y += row_h + kGap;
      row_h = 0;
    }
    labels.push_back({s.name + (n > 1 ? " x" + std::to_string(n) : ""), {x, y}});
    for (int f = 0; f < n; ++f) {
      items.push_back({id, f, scale, x + (f % per_row) * (fw + 4), y + kLabel + (f / per_row) * (fh + 4)});
    }
    x += block_w + kGap * 2;
    row_h = std::max(row_h, rows * (fh + 4) + kLabel);
  }
  const int height = y + row_h + kGap;
  SoftwareCanvas canvas(kWidth, std::max(height, 64));
  if (!canvas.renderer) return false;
  SDL_SetRenderDrawColor(canvas.renderer, 214, 241, 251, 255);
  SDL_RenderClear(canvas.renderer);
  {
    Painter painter(canvas.renderer, assets);
    for (const Item& it : items) {
      const SpriteInfo& s = assets.sprite(it.id);
      RectCmd back{Rect{static_cast<double>(it.x), static_cast<double>(it.y), it.x + s.width * it.scale,
                        it.y + s.height * it.scale},
                   Color{255, 246, 224}, 1, true};
      painter.DrawRect(back);
      SpriteCmd cmd;
      cmd.sprite = it.id;
      cmd.frame = it.frame;
      cmd.x = it.x + s.origin_x * it.scale;
      cmd.y = it.y + s.origin_y * it.scale;
      cmd.xscale = cmd.yscale = it.scale;
      painter.DrawSprite(cmd);
    }
    for (const auto& [text, at] : labels) {
      TextCmd t{text, "f_number", static_cast<double>(at.first), static_cast<double>(at.second), Color{43, 33, 24},
                1, 1};
      painter.DrawText(t);
    }
  }
  return canvas.Save(path);
}

}  // namespace rt
