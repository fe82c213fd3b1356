// Draw-list rendering: pictures rasterised from SVG at the size (and on the CPU, the turn) they are drawn,
// texts at the output size, both in bounded caches; the PNG writer and the contact sheet.
#include "runtime/sdl/painter.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>
#include <tuple>

#include "runtime/sdl/compose.h"
#include "runtime/sdl/font_file.h"
#include "runtime/surround_layout.h"
#include "runtime/view.h"

namespace rt {

namespace fs = std::filesystem;

namespace {

// Pictures rasterised at the window's size stay while they fit 64 MiB; texts, which the counters make anew
// whenever a value changes, within 8 MiB and 512 strings.
constexpr std::size_t kSpriteBytes = 64u << 20, kSpriteEntries = 4096;
constexpr std::size_t kTextBytes = 8u << 20, kTextEntries = 512;
constexpr int kMinTextPixels = 4;
constexpr Color kPlaceholderEdge{240, 96, 77}, kPlaceholderFace{255, 246, 224};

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

// Takes any surface and gives it back as ARGB8888.
SDL_Surface* AsArgb(SDL_Surface* s) {
  if (!s || s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  return argb;
}

Uint32* Pixels(SDL_Surface* s, int y) {
  return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + static_cast<size_t>(y) * s->pitch);
}

// Mirrors a picture in place, so a flipped sprite is a plain copy when drawn.
void Mirror(SDL_Surface* s, bool flip_x, bool flip_y) {
  if (flip_x) {
    for (int y = 0; y < s->h; ++y) std::reverse(Pixels(s, y), Pixels(s, y) + s->w);
  }
  if (flip_y) {
    for (int y = 0; y < s->h / 2; ++y) std::swap_ranges(Pixels(s, y), Pixels(s, y) + s->w, Pixels(s, s->h - 1 - y));
  }
}

// The picture turned clockwise about (pivot_x, pivot_y), sampled between pixels with alpha-weighted colours
// so that edges stay clean; the pivot comes back as its place in the turned picture. `src` may be the
// covered box of a larger picture, of full_w x full_h, starting at (src_x, src_y) in it: the result is
// the part of the whole turned picture that the box can reach, with every pixel as it is there.
SDL_Surface* Turned(const SDL_Surface* src, int src_x, int src_y, int full_w, int full_h, double degrees,
                    double* pivot_x, double* pivot_y) {
  const double rad = degrees * M_PI / 180, c = std::cos(rad), s = std::sin(rad);
  auto bounds = [&](double x0, double y0, double x1, double y1, double out[4]) {
    out[0] = out[1] = 1e30;
    out[2] = out[3] = -1e30;
    for (const double cx : {x0, x1}) {
      for (const double cy : {y0, y1}) {
        const double dx = cx - *pivot_x, dy = cy - *pivot_y;
        const double rx = c * dx - s * dy, ry = s * dx + c * dy;
        out[0] = std::min(out[0], rx);
        out[1] = std::min(out[1], ry);
        out[2] = std::max(out[2], rx);
        out[3] = std::max(out[3], ry);
      }
    }
  };
  double whole[4], reach[4];
  bounds(0, 0, full_w, full_h, whole);
  const double left = std::floor(whole[0]), top = std::floor(whole[1]);
  const int w = std::max(1, static_cast<int>(std::ceil(whole[2]) - left));
  const int h = std::max(1, static_cast<int>(std::ceil(whole[3]) - top));
  // A sample reaches one pixel beyond the box on each side; one more for rounding.
  bounds(src_x - 1.0, src_y - 1.0, src_x + src->w + 1.0, src_y + src->h + 1.0, reach);
  const int i0 = std::clamp(static_cast<int>(std::floor(reach[0] - left)) - 1, 0, w - 1);
  const int j0 = std::clamp(static_cast<int>(std::floor(reach[1] - top)) - 1, 0, h - 1);
  const int i1 = std::clamp(static_cast<int>(std::ceil(reach[2] - left)) + 1, i0 + 1, w);
  const int j1 = std::clamp(static_cast<int>(std::ceil(reach[3] - top)) + 1, j0 + 1, h);
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, i1 - i0, j1 - j0, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  auto at = [&](int x, int y) -> Uint32 {
    x -= src_x;
    y -= src_y;
    return x < 0 || y < 0 || x >= src->w || y >= src->h
               ? 0
               : reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + static_cast<size_t>(y) * src->pitch)[x];
  };
  for (int j = j0; j < j1; ++j) {
    Uint32* row = Pixels(out, j - j0);
    for (int i = i0; i < i1; ++i) {
      const double u = i + 0.5 + left, v = j + 0.5 + top;
      const double sx = c * u + s * v + *pivot_x - 0.5, sy = -s * u + c * v + *pivot_y - 0.5;
      const int x0 = static_cast<int>(std::floor(sx)), y0 = static_cast<int>(std::floor(sy));
      const double fx = sx - x0, fy = sy - y0;
      const Uint32 p[4] = {at(x0, y0), at(x0 + 1, y0), at(x0, y0 + 1), at(x0 + 1, y0 + 1)};
      const double wt[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
      double a = 0, r = 0, g = 0, b = 0;
      for (int k = 0; k < 4; ++k) {
        const double pa = (p[k] >> 24) * wt[k];
        a += pa;
        r += pa * ((p[k] >> 16) & 0xff);
        g += pa * ((p[k] >> 8) & 0xff);
        b += pa * (p[k] & 0xff);
      }
      Uint32 px = 0;
      if (a > 0.5) {
        auto ch = [a](double sum) { return static_cast<Uint32>(std::clamp(std::lround(sum / a), 0L, 255L)); };
        px = static_cast<Uint32>(std::lround(a)) << 24 | ch(r) << 16 | ch(g) << 8 | ch(b);
      }
      row[i - i0] = px;
    }
  }
  *pivot_x = -left - i0;
  *pivot_y = -top - j0;
  return out;
}

// Only the box where a picture is not clear is kept on the CPU: drawing skips the rest anyway, and the
// clear corners are most of a turned picture. Gives back the box's place and its own coverage.
SDL_Surface* Cropped(SDL_Surface* argb, Coverage* coverage, int* crop_x, int* crop_y) {
  int left = argb->w, right = 0;
  for (int y = coverage->top; y < coverage->bottom; ++y) {
    const auto [first, last] = coverage->rows[static_cast<size_t>(y)];
    if (first == last) continue;
    left = std::min<int>(left, first);
    right = std::max<int>(right, last);
  }
  if (right <= left) left = right = 0;
  const int w = std::max(1, right - left), h = std::max(1, coverage->bottom - coverage->top);
  if (coverage->opaque || (w == argb->w && h == argb->h) || argb->w > 0xffff) return argb;
  SDL_Surface* box = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!box) return argb;
  SDL_FillRect(box, nullptr, 0);
  for (int y = 0; y < std::min(h, coverage->bottom - coverage->top); ++y) {
    std::memcpy(Pixels(box, y), Pixels(argb, coverage->top + y) + left, static_cast<size_t>(right - left) * 4);
  }
  *crop_x = left;
  *crop_y = coverage->top;
  SDL_FreeSurface(argb);
  *coverage = CoverageOf(box);
  return box;
}

Uint8 Alpha(double a) { return static_cast<Uint8>(std::lround(std::clamp(a, 0.0, 1.0) * 255)); }

SDL_Rect ToSdl(const PixelRect& r) { return SDL_Rect{r.x, r.y, r.w, r.h}; }

}  // namespace

// ---- the cache

void RasterCache::Free(Entry& e) {
  if (e.tex) SDL_DestroyTexture(e.tex);
  if (e.pixels) SDL_FreeSurface(e.pixels);
  e.tex = nullptr;
  e.pixels = nullptr;
}

RasterCache::Entry* RasterCache::Find(const std::string& key, std::uint64_t frame) {
  auto it = map_.find(key);
  if (it == map_.end()) return nullptr;
  if (it->second.used != frame) ++it->second.frames;
  it->second.used = frame;
  return &it->second;
}

RasterCache::Entry* RasterCache::Add(const std::string& key, const Entry& entry, std::uint64_t frame) {
  auto [it, fresh] = map_.emplace(key, entry);
  if (!fresh) {
    bytes_ -= it->second.bytes;
    Free(it->second);
    it->second = entry;
  }
  it->second.used = frame;
  it->second.frames = 1;
  bytes_ += entry.bytes;
  return &it->second;
}

void RasterCache::Trim(std::uint64_t frame) {
  if (bytes_ <= max_bytes_ && map_.size() <= max_entries_) return;
  constexpr std::uint32_t kFewFrames = 8;
  constexpr std::uint64_t kRecent = 60;  // two seconds: a spinning frog's turns all come round in less
  std::vector<std::tuple<bool, std::uint64_t, std::string>> old;
  for (const auto& [key, e] : map_) {
    if (e.used + kRecent < frame) old.emplace_back(e.frames >= kFewFrames, e.used, key);
  }
  std::sort(old.begin(), old.end());
  for (const auto& [lasting, used, key] : old) {
    if (bytes_ <= max_bytes_ / 4 * 3 && map_.size() <= max_entries_ / 4 * 3) break;
    auto it = map_.find(key);
    bytes_ -= it->second.bytes;
    Free(it->second);
    map_.erase(it);
  }
}

void RasterCache::Clear() {
  for (auto& [key, e] : map_) Free(e);
  map_.clear();
  bytes_ = 0;
}

// ---- pictures ahead

// One thread that rasterises pictures off the frame. Jobs of an older view size are told apart by their
// generation and dropped.
struct Painter::Fetcher {
  struct Job {
    std::string key, path;
    const SpriteInfo* info;
    Look look;
    int generation;
  };
  struct Done {
    std::string key;
    SDL_Surface* surface;
    double pivot_x, pivot_y;
    int generation;
  };

  Fetcher() : thread([this] { Run(); }) {}
  ~Fetcher() {
    {
      std::lock_guard lock(mutex);
      stop = true;
    }
    wake.notify_one();
    thread.join();
    for (Done& d : done) SDL_FreeSurface(d.surface);
  }

  void Run() {
    for (;;) {
      Job job;
      {
        std::unique_lock lock(mutex);
        wake.wait(lock, [&] { return stop || !jobs.empty(); });
        if (stop) return;
        job = std::move(jobs.front());
        jobs.pop_front();
      }
      double px = 0, py = 0;
      SDL_Surface* s = Rasterise(*job.info, job.path, job.look, &px, &py);
      if (!s) continue;
      std::lock_guard lock(mutex);
      done.push_back({std::move(job.key), s, px, py, job.generation});
    }
  }

  std::mutex mutex;  // guards everything down to `stop`
  std::condition_variable wake;
  std::deque<Job> jobs;
  std::vector<Done> done;
  int generation = 0;
  bool stop = false;
  std::thread thread;  // last: starts once everything above exists
};

void Painter::Prefetch(std::vector<SpriteId> sprites) {
  prefetch_ = std::move(sprites);
  if (!fetcher_) fetcher_ = std::make_unique<Fetcher>();
  QueuePrefetch();
}

void Painter::QueuePrefetch() {
  if (!fetcher_) return;
  std::lock_guard lock(fetcher_->mutex);
  fetcher_->jobs.clear();
  ++fetcher_->generation;
  auto queue = [&](SpriteId id) {
    const SpriteInfo& info = assets_.sprite(id);
    for (int f = 0; f < static_cast<int>(info.frames.size()); ++f) {
      const Look look = LookOf(id, f, 1, 1, 0);
      const std::string path = (fs::path(assets_.dir()) / info.frames[static_cast<size_t>(f)]).string();
      fetcher_->jobs.push_back({Key(look), path, &info, look, fetcher_->generation});
    }
  };
  for (SpriteId id : prefetch_) {
    if (id < 0 || id >= assets_.sprite_count()) continue;
    queue(id);
  }
  // The pieces next to the view come after every picture of the rooms themselves.
  if (surround_shown_) {
    for (SpriteId id : prefetch_) {
      if (id < 0 || id >= assets_.sprite_count()) continue;
      for (const SpriteId piece : assets_.sprite(id).surround.piece) {
        if (piece != kNoSprite) queue(piece);
      }
    }
  }
  fetcher_->wake.notify_one();
}

// What the thread finished joins the cache as drawn long ago, so it is the first to go if room runs out;
// once pictures ahead fill half the budget, the rest is not made.
void Painter::TakePrefetched() {
  if (!fetcher_) return;
  std::vector<Fetcher::Done> done;
  int generation = 0;
  {
    std::lock_guard lock(fetcher_->mutex);
    done.swap(fetcher_->done);
    generation = fetcher_->generation;
  }
  for (Fetcher::Done& d : done) {
    const std::size_t bytes = static_cast<std::size_t>(d.surface->w) * static_cast<std::size_t>(d.surface->h) * 4;
    const bool full = sprites_.bytes() + bytes > kSpriteBytes / 2;
    if (full) {
      std::lock_guard lock(fetcher_->mutex);
      fetcher_->jobs.clear();
    }
    if (full || d.generation != generation || sprites_.Has(d.key)) {
      SDL_FreeSurface(d.surface);
      continue;
    }
    RasterCache::Entry e = Keep(d.surface);
    if (!e.tex && !e.pixels) continue;
    e.pivot_x = d.pivot_x;
    e.pivot_y = d.pivot_y;
    sprites_.Add(d.key, e, 0);
  }
}

// ---- the painter

Painter::Painter(SDL_Renderer* renderer, const Assets& assets)
    : renderer_(renderer), assets_(assets), sprites_(kSpriteBytes, kSpriteEntries), texts_(kTextBytes, kTextEntries) {
  if (!TTF_WasInit()) TTF_Init();
}

Painter::Painter(SDL_Surface* target, const Assets& assets)
    : target_(target), assets_(assets), sprites_(kSpriteBytes, kSpriteEntries), texts_(kTextBytes, kTextEntries) {
  if (!TTF_WasInit()) TTF_Init();
}

Painter::~Painter() {
  DropCaches();
  for (auto& [k, f] : fonts_) {
    if (f) TTF_CloseFont(f);
  }
}

void Painter::DropCaches() {
  sprites_.Clear();
  texts_.Clear();
}

bool Painter::SetView(double scale, double offset_x, double offset_y) {
  const bool rescaled = std::fabs(scale - scale_) > 1e-9;
  if (rescaled) {
    DropCaches();
    for (auto& [k, f] : fonts_) {
      if (f) TTF_CloseFont(f);
    }
    fonts_.clear();
  }
  scale_ = scale;
  offset_x_ = offset_x;
  offset_y_ = offset_y;
  view_ = ToSdl(ToPixels(offset_x, offset_y, kViewWidth * scale, kViewHeight * scale));
  if (rescaled) QueuePrefetch();
  return rescaled;
}

void Painter::SetView(const WindowFit& fit) {
  const Rect& v = fit.visible;
  const bool shown = v.left < 0 || v.top < 0 || v.right > kViewWidth || v.bottom > kViewHeight;
  const bool changed = shown != surround_shown_;
  surround_shown_ = shown;
  if (!SetView(fit.scale, fit.offset_x, fit.offset_y) && changed) QueuePrefetch();  // a new scale queued them already
}

void Painter::Clear(Color color) {
  ClipToView(false);
  if (renderer_) {
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, 255);
    SDL_RenderClear(renderer_);
  } else if (target_) {
    SDL_FillRect(target_, nullptr, SDL_MapRGB(target_->format, color.r, color.g, color.b));
  }
}

void Painter::Paint(const DrawList& list, Color background) {
  if (renderer_ || !target_) {
    Clear(background);
  } else {
    background_ = background;
  }
  Paint(list);
  background_.reset();
}

void Painter::Paint(const DrawList& list) {
  ++frame_;
  TakePrefetched();
  if (renderer_) {
    SDL_GetRendererOutputSize(renderer_, &out_w_, &out_h_);
  } else if (target_) {
    out_w_ = target_->w;
    out_h_ = target_->h;
  }
  painting_ = true;
  for (const DrawCmd& d : list) {
    ClipToView(!d.surround);
    switch (d.type) {
      case DrawCmd::Type::kSprite: DrawSprite(d.sprite); break;
      case DrawCmd::Type::kText: DrawText(d.text); break;
      case DrawCmd::Type::kRect: DrawRect(d.rect); break;
    }
  }
  ClipToView(false);
  ComposeBands();
  painting_ = false;
  sprites_.Trim(frame_);
  texts_.Trim(frame_);
}

RasterCache::Entry Painter::Keep(SDL_Surface* argb) {
  RasterCache::Entry e;
  e.w = argb->w;
  e.h = argb->h;
  e.coverage = CoverageOf(argb);
  e.opaque = e.coverage.opaque;
  e.bytes = static_cast<std::size_t>(argb->w) * static_cast<std::size_t>(argb->h) * 4;
  if (renderer_) {
    e.coverage = Coverage{};  // a GPU blends the whole picture
    e.tex = SDL_CreateTextureFromSurface(renderer_, argb);
    SDL_FreeSurface(argb);
    if (e.tex) SDL_SetTextureScaleMode(e.tex, SDL_ScaleModeLinear);
  } else {
    e.pixels = Cropped(argb, &e.coverage, &e.crop_x, &e.crop_y);
    e.bytes = static_cast<std::size_t>(e.pixels->w) * static_cast<std::size_t>(e.pixels->h) * 4 + e.coverage.bytes();
  }
  return e;
}

// Draws a cached picture with its top-left corner at (x, y); a GPU renderer turns it about the pivot.
void Painter::Put(const RasterCache::Entry& e, int x, int y, double alpha, Color tint, bool additive,
                  double clockwise, double pivot_x, double pivot_y) {
  const bool plain = e.opaque && alpha >= 1 && !additive && clockwise == 0;
  if (e.pixels && target_) {
    const Mix mix = plain ? Mix::kNone : additive ? Mix::kAdd : Mix::kBlend;
    if (painting_) {
      ops_.push_back(ComposeOp{e.pixels, &e.coverage, target_->clip_rect, SDL_Rect{x + e.crop_x, y + e.crop_y, 0, 0},
                        Alpha(alpha), tint, mix});
    } else {
      ComposePicture(e.pixels, target_, x + e.crop_x, y + e.crop_y, Alpha(alpha), tint, mix, &e.coverage);
    }
    return;
  }
  if (!e.tex) return;
  SDL_SetTextureColorMod(e.tex, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(e.tex, Alpha(alpha));
  SDL_SetTextureBlendMode(e.tex, plain ? SDL_BLENDMODE_NONE : additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  const SDL_Rect dst{x, y, e.w, e.h};
  if (clockwise == 0) {
    SDL_RenderCopy(renderer_, e.tex, nullptr, &dst);
  } else {
    const SDL_Point centre{static_cast<int>(std::lround(pivot_x)), static_cast<int>(std::lround(pivot_y))};
    SDL_RenderCopyEx(renderer_, e.tex, nullptr, &dst, clockwise, &centre, SDL_FLIP_NONE);
  }
}

void Painter::Fill(const SDL_Rect& r, Color color, double alpha) {
  if (renderer_) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, Alpha(alpha));
    SDL_RenderFillRect(renderer_, &r);
  } else if (target_ && painting_) {
    ops_.push_back(ComposeOp{nullptr, nullptr, target_->clip_rect, r, Alpha(alpha), color, Mix::kBlend});
  } else if (target_) {
    ComposeFill(target_, r, color, Alpha(alpha));
  }
}

// The frame's pictures stay alive until here: the caches are trimmed only after it.
void Painter::ComposeBands() {
  if (!target_ || (ops_.empty() && !background_)) return;
  ComposeInBands(target_, ops_, background_, &bands_);
  ops_.clear();
}

void Painter::ClipToView(bool on) {
  if (on == clipped_) return;
  clipped_ = on;
  if (renderer_) {
    SDL_RenderSetClipRect(renderer_, on ? &view_ : nullptr);
  } else if (target_) {
    SDL_SetClipRect(target_, on ? &view_ : nullptr);
  }
}

// The pieces of a picture's surround round where it was drawn (`base`, output pixels), as LayOutSurround
// places them.
void Painter::DrawSurround(const SpriteInfo& info, const SpriteCmd& cmd, const SDL_Rect& base) {
  const bool was_clipped = clipped_;
  ClipToView(false);
  LayOutSurround(
      assets_, info, cmd, scale_, PixelRect{base.x, base.y, base.w, base.h}, out_w_, out_h_,
      [&](const SurroundPiece& p) {
        if (const RasterCache::Entry* e = SpriteRaster(LookOf(p.sprite, p.frame, p.xscale, p.yscale, 0))) {
          Put(*e, p.at.x, p.at.y, cmd.alpha, cmd.tint, cmd.additive);
        }
      },
      [&](const SurroundFill& f) { Fill(SDL_Rect{f.at.x, f.at.y, f.at.w, f.at.h}, f.color, f.alpha); });
  ClipToView(was_clipped);
}

std::string Painter::Key(const Look& look) {
  char key[96];
  std::snprintf(key, sizeof key, "%d:%d:%dx%d%c%c@%.1f", look.sprite, look.frame, look.w, look.h,
                look.flip_x ? 'h' : '-', look.flip_y ? 'v' : '-', look.angle);
  return key;
}

Painter::Look Painter::LookOf(SpriteId sprite, int frame, double xscale, double yscale, double angle) const {
  const SpriteInfo& info = assets_.sprite(sprite);
  const PicturePlace place = PlacePicture(info, xscale, yscale, scale_);
  Look look;
  look.sprite = sprite;
  look.frame = std::clamp(frame, 0, static_cast<int>(info.frames.size()) - 1);
  look.flip_x = place.flip_x;
  look.flip_y = place.flip_y;
  look.w = place.w;
  look.h = place.h;
  look.pivot_x = place.pivot_x;
  look.pivot_y = place.pivot_y;
  // Turning on the CPU for every draw is what makes a software renderer slow, so there each angle (in
  // half-degree steps) is turned once and kept; a GPU turns as it draws.
  look.angle = renderer_ ? 0 : HalfDegrees(Clockwise(angle));
  return look;
}

// A picture at exactly the size it is drawn, mirrored as the look says (turns start from this, see
// SpriteRaster), so that drawing it is a plain copy; null when it cannot be read. Touches nothing of a
// painter: the prefetch thread calls it too.
SDL_Surface* Painter::Rasterise(const SpriteInfo& info, const std::string& path, const Look& look, double* pivot_x,
                                double* pivot_y) {
  // The rasteriser keeps a picture's shape: it draws at the larger of the two scales, and a picture
  // stretched on one axis is then resampled once to its drawn size.
  const bool wider = look.w * info.height >= look.h * info.width;
  SDL_Surface* s = AsArgb(LoadPicture(path, wider ? look.w : 0, wider ? 0 : look.h));
  if (s && (std::abs(s->w - look.w) > 1 || std::abs(s->h - look.h) > 1)) {
    SDL_Surface* sized = SDL_CreateRGBSurfaceWithFormat(0, look.w, look.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (sized && SDL_SoftStretchLinear(s, nullptr, sized, nullptr) == 0) {
      SDL_FreeSurface(s);
      s = sized;
    } else if (sized) {
      SDL_FreeSurface(sized);
    }
  }
  if (!s) return nullptr;
  Mirror(s, look.flip_x, look.flip_y);
  *pivot_x = look.pivot_x;
  *pivot_y = look.pivot_y;
  return s;
}

const RasterCache::Entry* Painter::SpriteRaster(const Look& look) {
  const std::string key = Key(look);
  if (const RasterCache::Entry* e = sprites_.Find(key, frame_)) return e;
  const SpriteInfo& info = assets_.sprite(look.sprite);
  const std::string path = (fs::path(assets_.dir()) / info.frames[static_cast<size_t>(look.frame)]).string();
  double pivot_x = 0, pivot_y = 0;
  SDL_Surface* s = nullptr;
  if (look.angle != 0 && target_) {
    // A new turn of a picture (an arrow aims anew every frame) starts from its kept unturned box rather
    // than from the file.
    Look unturned = look;
    unturned.angle = 0;
    if (const RasterCache::Entry* base = SpriteRaster(unturned); base && base->pixels) {
      pivot_x = base->pivot_x;
      pivot_y = base->pivot_y;
      s = Turned(base->pixels, base->crop_x, base->crop_y, base->w, base->h, look.angle, &pivot_x, &pivot_y);
    }
  } else {
    s = Rasterise(info, path, look, &pivot_x, &pivot_y);
  }
  if (!s) {
    if (!reported_[path]) std::fprintf(stderr, "frogmine: cannot load picture %s\n", path.c_str());
    reported_[path] = true;
    return nullptr;
  }
  RasterCache::Entry e = Keep(s);
  if (!e.tex && !e.pixels) return nullptr;
  e.pivot_x = pivot_x;
  e.pivot_y = pivot_y;
  return sprites_.Add(key, e, frame_);
}

void Painter::DrawSprite(const SpriteCmd& cmd) {
  if (cmd.sprite < 0 || cmd.sprite >= assets_.sprite_count() || cmd.alpha <= 0) return;
  if (assets_.sprite(cmd.sprite).frames.empty() || cmd.xscale == 0 || cmd.yscale == 0) return;
  const Look look = LookOf(cmd.sprite, cmd.frame, cmd.xscale, cmd.yscale, cmd.angle);
  const double sx = offset_x_ + cmd.x * scale_, sy = offset_y_ + cmd.y * scale_;
  const RasterCache::Entry* raster = SpriteRaster(look);
  if (!raster) {
    const SDL_Rect box = ToSdl(ToPixels(sx - look.pivot_x, sy - look.pivot_y, look.w, look.h));
    Fill(box, kPlaceholderEdge, cmd.alpha);
    const int edge = std::max(1, std::min(box.w, box.h) / 5);
    Fill(SDL_Rect{box.x + edge, box.y + edge, box.w - 2 * edge, box.h - 2 * edge}, kPlaceholderFace, cmd.alpha);
    return;
  }
  // Whole output pixels, so a picture is copied one to one.
  const int x = static_cast<int>(std::lround(sx - raster->pivot_x)), y = static_cast<int>(std::lround(sy - raster->pivot_y));
  const double clockwise = renderer_ ? Clockwise(cmd.angle) : 0;
  Put(*raster, x, y, cmd.alpha, cmd.tint, cmd.additive, clockwise, raster->pivot_x, raster->pivot_y);
  const SpriteInfo& info = assets_.sprite(cmd.sprite);
  if (painting_ && GoesOnBeyond(info, cmd)) {
    DrawSurround(info, cmd, SDL_Rect{x, y, raster->w, raster->h});
  }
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
  TTF_Font* font = nullptr;
  if (!file_it->second.empty()) {
    auto bytes = font_bytes_.find(file_it->second);
    if (bytes == font_bytes_.end()) {
      std::ifstream in(file_it->second, std::ios::binary);
      bytes = font_bytes_.emplace(file_it->second, std::vector<char>(std::istreambuf_iterator<char>(in), {})).first;
    }
    if (!bytes->second.empty()) {
      SDL_RWops* rw = SDL_RWFromConstMem(bytes->second.data(), static_cast<int>(bytes->second.size()));
      font = TTF_OpenFontRW(rw, 1, pixel_size);
    }
  }
  if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  fonts_.emplace(key, font);
  return font;
}

int Painter::FontPixels(const TextCmd& cmd) const {
  const FontInfo* info = assets_.FindFont(cmd.font);
  return std::max(kMinTextPixels, static_cast<int>(std::lround((info ? info->size : 20) * cmd.scale * scale_)));
}

// A text is a white picture tinted per draw; with an outline, the wider copy drawn behind it. A text wider
// than its limit is set in the largest size that fits, lowered to keep the middle line of the full size.
const RasterCache::Entry* Painter::TextRaster(const TextCmd& cmd, int size, int outline) {
  const int limit = cmd.max_width > 0 ? static_cast<int>(std::floor(cmd.max_width * scale_)) : 0;
  std::string key = cmd.font;
  key += '@';
  key += std::to_string(size);
  key += '/';
  key += std::to_string(outline);
  key += '<';
  key += std::to_string(limit);
  key += ':';
  key += cmd.text;
  if (const RasterCache::Entry* e = texts_.Find(key, frame_)) return e;
  TTF_Font* font = Font(cmd.font, size);
  if (!font) return nullptr;
  int fitted = size, w = 0;
  TTF_SizeUTF8(font, cmd.text.c_str(), &w, nullptr);
  while (limit > 0 && w > limit && fitted > kMinTextPixels) {
    fitted = std::max(kMinTextPixels, std::min(fitted - 1, fitted * limit / std::max(w, 1)));
    if (TTF_Font* smaller = Font(cmd.font, fitted)) TTF_SizeUTF8(smaller, cmd.text.c_str(), &w, nullptr);
  }
  TTF_Font* use = Font(cmd.font, fitted);
  if (!use) return nullptr;
  TTF_SetFontOutline(use, outline);
  SDL_Surface* s = AsArgb(TTF_RenderUTF8_Blended(use, cmd.text.c_str(), SDL_Color{255, 255, 255, 255}));
  TTF_SetFontOutline(use, 0);
  if (!s) return nullptr;
  RasterCache::Entry e = Keep(s);
  if (!e.tex && !e.pixels) return nullptr;
  e.opaque = false;
  e.dy = (TTF_FontHeight(font) - TTF_FontHeight(use)) / 2;
  return texts_.Add(key, e, frame_);
}

Rect Painter::TextBounds(const TextCmd& cmd) {
  if (cmd.text.empty()) return {};
  const RasterCache::Entry* e = TextRaster(cmd, FontPixels(cmd), 0);
  if (!e) return {};
  const double left = std::round(offset_x_ + cmd.x * scale_), top = std::round(offset_y_ + cmd.y * scale_) + e->dy;
  return Rect{(left - offset_x_) / scale_, (top - offset_y_) / scale_, (left + e->w - offset_x_) / scale_,
              (top + e->h - offset_y_) / scale_};
}

void Painter::DrawText(const TextCmd& cmd) {
  if (cmd.text.empty() || cmd.alpha <= 0) return;
  const FontInfo* info = assets_.FindFont(cmd.font);
  const int size = FontPixels(cmd);
  const int x = static_cast<int>(std::lround(offset_x_ + cmd.x * scale_));
  const int y = static_cast<int>(std::lround(offset_y_ + cmd.y * scale_));
  // Dark texts need no outline: it would only thicken them. Light ones get a warm dark one behind, so a
  // yellow "+150" or a white clock reads over bright pictures.
  const bool light = cmd.color.r + cmd.color.g + cmd.color.b > 3 * 96;
  if (info && info->outline && light) {
    const int outline = std::max(1, static_cast<int>(std::lround(size / 11.0)));
    if (const RasterCache::Entry* back = TextRaster(cmd, size, outline)) {
      Put(*back, x - outline, y - outline + back->dy, cmd.alpha, Color{43, 33, 24}, false);
    }
  }
  if (const RasterCache::Entry* e = TextRaster(cmd, size, 0)) Put(*e, x, y + e->dy, cmd.alpha, cmd.color, false);
}

void Painter::DrawRect(const RectCmd& cmd) {
  if (cmd.whole_window) {
    int w = target_ ? target_->w : 0, h = target_ ? target_->h : 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    Fill(SDL_Rect{0, 0, w, h}, cmd.color, cmd.alpha);
    return;
  }
  const SDL_Rect r = ToSdl(ToPixels(offset_x_ + cmd.rect.left * scale_, offset_y_ + cmd.rect.top * scale_,
                                    (cmd.rect.right - cmd.rect.left) * scale_, (cmd.rect.bottom - cmd.rect.top) * scale_));
  if (cmd.filled) {
    Fill(r, cmd.color, cmd.alpha);
    return;
  }
  Fill(SDL_Rect{r.x, r.y, r.w, 1}, cmd.color, cmd.alpha);
  Fill(SDL_Rect{r.x, r.y + r.h - 1, r.w, 1}, cmd.color, cmd.alpha);
  Fill(SDL_Rect{r.x, r.y + 1, 1, r.h - 2}, cmd.color, cmd.alpha);
  Fill(SDL_Rect{r.x + r.w - 1, r.y + 1, 1, r.h - 2}, cmd.color, cmd.alpha);
}

int Painter::TextWidth(const std::string& font_name, const std::string& text) {
  const FontInfo* info = assets_.FindFont(font_name);
  TTF_Font* font = Font(font_name, info ? info->size : 20);
  int w = 0, h = 0;
  if (font) TTF_SizeUTF8(font, text.c_str(), &w, &h);
  return w;
}

// ---- pictures on disk

PngWriter::PngWriter(const Assets& assets) : assets_(assets) {}

PngWriter::~PngWriter() {
  painter_.reset();
  if (canvas_) SDL_FreeSurface(canvas_);
}

bool PngWriter::Write(const DrawList& list, const std::string& path, int w, int h) {
  if (w <= 0 || h <= 0) return false;
  if (canvas_ && (canvas_->w != w || canvas_->h != h)) {
    SDL_FreeSurface(canvas_);
    canvas_ = nullptr;
  }
  if (!canvas_) {
    canvas_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!canvas_) return false;
    if (!painter_) painter_ = std::make_unique<Painter>(canvas_, assets_);
    painter_->SetTarget(canvas_);
    painter_->SetView(FitWindow(w, h));
  }
  painter_->Paint(list, kBlack);
  return IMG_SavePNG(canvas_, path.c_str()) == 0;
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
  SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, kWidth, std::max(height, 64), 32, SDL_PIXELFORMAT_ARGB8888);
  if (!sheet) return false;
  {
    Painter painter(sheet, assets);
    painter.Clear(Color{214, 241, 251});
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
  const bool saved = IMG_SavePNG(sheet, path.c_str()) == 0;
  SDL_FreeSurface(sheet);
  return saved;
}

}  // namespace rt
