// Renders a frame's draw list, through a GPU renderer or on the CPU into a surface, rasterising pictures and
// text at the output's real size and keeping them in bounded caches.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/assets.h"
#include "runtime/sdl/compose.h"
#include "runtime/draw_list.h"
#include "runtime/view.h"
#include "runtime/window_fit.h"

namespace rt {

// Rasterised pictures by key within a budget of bytes and entries. Past it, entries go down to three
// quarters of the budget: first those shown in only a few frames (a counter's passing values), then the
// others, each drawn longest ago first. What the last two seconds drew always stays, so a scene that
// needs more than the budget keeps what it shows instead of making it again and again.
class RasterCache {
 public:
  struct Entry {
    SDL_Texture* tex = nullptr;      // drawn by a GPU renderer
    SDL_Surface* pixels = nullptr;   // or composed on the CPU
    int w = 0, h = 0;                // output pixels
    int dy = 0;                      // a fitted text is drawn this much lower, to keep its middle line
    double pivot_x = 0, pivot_y = 0; // where a picture's origin lies in it
    bool opaque = false;             // no pixel lets anything through: copied without blending
    Coverage coverage;               // on the CPU, where the picture is not clear
    int crop_x = 0, crop_y = 0;      // on the CPU, where the kept pixels (the covered box) start in it
    std::size_t bytes = 0;
    std::uint64_t used = 0;          // the frame that drew it last
    std::uint32_t frames = 0;        // in how many frames it was drawn
  };

  RasterCache(std::size_t max_bytes, std::size_t max_entries) : max_bytes_(max_bytes), max_entries_(max_entries) {}
  ~RasterCache() { Clear(); }
  RasterCache(const RasterCache&) = delete;
  RasterCache& operator=(const RasterCache&) = delete;

  Entry* Find(const std::string& key, std::uint64_t frame);  // marks it drawn in that frame
  bool Has(const std::string& key) const { return map_.count(key) != 0; }
  Entry* Add(const std::string& key, const Entry& entry, std::uint64_t frame);  // takes the picture
  void Trim(std::uint64_t frame);
  void Clear();
  std::size_t bytes() const { return bytes_; }
  std::size_t size() const { return map_.size(); }

 private:
  static void Free(Entry& e);
  std::unordered_map<std::string, Entry> map_;
  std::size_t bytes_ = 0;
  std::size_t max_bytes_, max_entries_;
};

class Painter {
 public:
  Painter(SDL_Renderer* renderer, const Assets& assets);  // draws through a GPU renderer
  Painter(SDL_Surface* target, const Assets& assets);     // composes on the CPU into an ARGB/XRGB surface
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // The surface composed into, when it changes (a resized window).
  void SetTarget(SDL_Surface* target) { target_ = target; }
  // Room pixel (x, y) lands on output pixel (offset_x + x * scale, offset_y + y * scale). True when the
  // scale is new (the pictures are then made again).
  bool SetView(double scale, double offset_x, double offset_y);
  // The same for a window of that fit; where it shows a surround, the pictures ahead include their pieces.
  void SetView(const WindowFit& fit);
  void Clear(Color color);
  // One frame: draws the list, then trims the caches. What is played is cut at the view's edges; the
  // surround of the window shows the pictures that go on beyond them (their Surround) and what is meant
  // for the whole window.
  void Paint(const DrawList& list);
  // The same on an output cleared to `background` first (on the CPU, band by band with the rest).
  void Paint(const DrawList& list, Color background);
  void DrawSprite(const SpriteCmd& cmd);
  void DrawText(const TextCmd& cmd);
  void DrawRect(const RectCmd& cmd);
  // Rasterises every frame of these pictures at their plain size, on a thread of its own, while the cache
  // has room for them: a room entered for the first time then shows without stalling its first frame.
  void Prefetch(std::vector<SpriteId> sprites);
  // Width of a text in room pixels (layout of the contact sheet).
  int TextWidth(const std::string& font, const std::string& text);
  // Where a text lands in room pixels, once fitted to its width; empty when it draws nothing.
  Rect TextBounds(const TextCmd& cmd);

  const RasterCache& sprite_cache() const { return sprites_; }
  const RasterCache& text_cache() const { return texts_; }

 private:
  struct Look {  // one way a picture is drawn, in output pixels
    SpriteId sprite;
    int frame, w, h;
    bool flip_x, flip_y;
    double angle;  // clockwise degrees in half-degree steps, for pictures turned once on the CPU
    double pivot_x, pivot_y;
  };
  static std::string Key(const Look& look);
  Look LookOf(SpriteId sprite, int frame, double xscale, double yscale, double angle) const;
  static SDL_Surface* Rasterise(const SpriteInfo& info, const std::string& path, const Look& look, double* pivot_x,
                                double* pivot_y);
  const RasterCache::Entry* SpriteRaster(const Look& look);
  const RasterCache::Entry* TextRaster(const TextCmd& cmd, int size, int outline);
  RasterCache::Entry Keep(SDL_Surface* argb);  // the entry for a fresh ARGB8888 picture; frees it on the GPU
  void Put(const RasterCache::Entry& e, int x, int y, double alpha, Color tint, bool additive,
           double clockwise = 0, double pivot_x = 0, double pivot_y = 0);
  void Fill(const SDL_Rect& r, Color color, double alpha);
  // On the CPU a frame's pictures and fills are gathered, then composed band by band of the output.
  void ComposeBands();
  BandScratch bands_{BandHelpers()};
  void ClipToView(bool on);
  void DrawSurround(const SpriteInfo& info, const SpriteCmd& cmd, const SDL_Rect& base);
  void QueuePrefetch();
  void TakePrefetched();
  TTF_Font* Font(const std::string& name, int pixel_size);
  int FontPixels(const TextCmd& cmd) const;
  void DropCaches();

  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* target_ = nullptr;
  const Assets& assets_;
  double scale_ = 1, offset_x_ = 0, offset_y_ = 0;
  SDL_Rect view_{0, 0, 960, 540};  // the view in output pixels
  int out_w_ = 0, out_h_ = 0;      // the output, while a frame is painted
  bool painting_ = false;          // only a frame's pictures go on into the surround, not the contact sheet's
  std::vector<ComposeOp> ops_;     // the frame's, while it is painted on the CPU
  std::optional<Color> background_;  // what the bands are cleared to first
  bool clipped_ = false;
  bool surround_shown_ = false;    // the window is of another shape than the view
  std::uint64_t frame_ = 0;
  RasterCache sprites_;
  RasterCache texts_;
  std::map<std::string, std::vector<char>> font_bytes_;  // whole font files, read once: glyphs load from memory
  std::unordered_map<std::string, TTF_Font*> fonts_;
  std::unordered_map<std::string, std::string> font_files_;
  std::unordered_map<std::string, bool> reported_;  // pictures that failed to load, said once
  std::vector<SpriteId> prefetch_;
  struct Fetcher;
  std::unique_ptr<Fetcher> fetcher_;  // last: its thread stops before anything above goes
};

// Draws lists into PNGs on the CPU, each as a window of its size shows it (960x540 unless told). One canvas
// and one painter serve a run of one size, so a picture is rasterised once however many screenshots show it.
class PngWriter {
 public:
  explicit PngWriter(const Assets& assets);
  ~PngWriter();
  // False when the file cannot be written.
  bool Write(const DrawList& list, const std::string& path, int w = kViewWidth, int h = kViewHeight);

 private:
  const Assets& assets_;
  SDL_Surface* canvas_ = nullptr;  // made by the first screenshot
  std::unique_ptr<Painter> painter_;
};

// Every sprite with all its frames and names, on one sheet.
bool WriteContactSheet(const Assets& assets, const std::string& path);

}  // namespace rt
