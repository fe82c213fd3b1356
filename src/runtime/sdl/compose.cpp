// CPU blending of pictures and rectangles with whole-pixel placement: opaque and clear pixels are copied or
// skipped at once, the rest blended in integer arithmetic.
#include "runtime/sdl/compose.h"

#include <algorithm>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace rt {

namespace {

// x / 255 rounded, exact for every product of two bytes.
inline Uint32 Div255(Uint32 x) {
  x += 128;
  return (x + (x >> 8)) >> 8;
}

struct Span {
  int x0, y0, x1, y1;  // on the target, clipped
  bool empty() const { return x0 >= x1 || y0 >= y1; }
};

Span Clip(const SDL_Rect& c, int x, int y, int w, int h) {
  return Span{std::max(x, c.x), std::max(y, c.y), std::min(x + w, c.x + c.w), std::min(y + h, c.y + c.h)};
}

class Locked {
 public:
  explicit Locked(SDL_Surface* s) : s_(SDL_MUSTLOCK(s) && SDL_LockSurface(s) == 0 ? s : nullptr) {}
  ~Locked() {
    if (s_) SDL_UnlockSurface(s_);
  }
  Locked(const Locked&) = delete;
  Locked& operator=(const Locked&) = delete;

 private:
  SDL_Surface* s_;
};

inline Uint32* Row(SDL_Surface* s, int y) {
  return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + static_cast<size_t>(y) * s->pitch);
}
inline const Uint32* Row(const SDL_Surface* s, int y) {
  return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + static_cast<size_t>(y) * s->pitch);
}

// A pixel of colour rgb (0x00RRGGBB) at opacity a over d: red and blue in one product, green in another,
// as SDL's own blitters do it; the opacity of d grows by what covers it.
inline Uint32 Over(Uint32 d, Uint32 rgb, Uint32 a) {
  const Uint32 a1 = a + (a >> 7);  // 0..255 onto 0..256, so 255 covers fully
  Uint32 rb = d & 0xff00ffu, g = d & 0x00ff00u;
  rb = (rb + (((rgb & 0xff00ffu) - rb) * a1 >> 8)) & 0xff00ffu;
  g = (g + (((rgb & 0x00ff00u) - g) * a1 >> 8)) & 0x00ff00u;
  const Uint32 da = d >> 24;
  return (da + ((255 - da) * a1 >> 8)) << 24 | rb | g;
}

inline Uint32 Plus(Uint32 d, Uint32 rgb, Uint32 a) {
  const Uint32 dr = std::min<Uint32>(255, ((d >> 16) & 0xff) + Div255(((rgb >> 16) & 0xff) * a));
  const Uint32 dg = std::min<Uint32>(255, ((d >> 8) & 0xff) + Div255(((rgb >> 8) & 0xff) * a));
  const Uint32 db = std::min<Uint32>(255, (d & 0xff) + Div255((rgb & 0xff) * a));
  return (d & 0xff000000u) | dr << 16 | dg << 8 | db;
}

// The picture's colour times the tint.
inline Uint32 Tinted(Uint32 rgb, Color tint) {
  return Div255(((rgb >> 16) & 0xff) * tint.r) << 16 | Div255(((rgb >> 8) & 0xff) * tint.g) << 8 |
         Div255((rgb & 0xff) * tint.b);
}

}  // namespace

bool Composable(const SDL_Surface* target) {
  const SDL_PixelFormat* f = target->format;
  return f->BytesPerPixel == 4 && f->Rmask == 0x00ff0000u && f->Gmask == 0x0000ff00u && f->Bmask == 0x000000ffu;
}

Coverage CoverageOf(const SDL_Surface* picture) {
  Coverage c;
  const int w = std::min(picture->w, 0xffff), h = picture->h;
  c.rows.assign(static_cast<size_t>(std::max(h, 0)), {0, 0});
  c.solid.assign(static_cast<size_t>(std::max(h, 0)), {0, 0});
  c.top = h;
  c.opaque = true;
  for (int y = 0; y < h; ++y) {
    const Uint32* row = Row(picture, y);
    int first = 0, last = w;
    while (first < w && (row[first] >> 24) == 0) ++first;
    while (last > first && (row[last - 1] >> 24) == 0) --last;
    if (c.opaque) {
      for (int x = 0; x < picture->w; ++x) {
        if ((row[x] >> 24) != 0xff) {
          c.opaque = false;
          break;
        }
      }
    }
    if (first == last) continue;
    for (int x = first, run = 0; x < last; ++x) {
      run = (row[x] >> 24) == 0xff ? run + 1 : 0;
      auto& solid = c.solid[static_cast<size_t>(y)];
      if (run > solid.second - solid.first) {
        solid = {static_cast<std::uint16_t>(x + 1 - run), static_cast<std::uint16_t>(x + 1)};
      }
    }
    c.rows[static_cast<size_t>(y)] = {static_cast<std::uint16_t>(first), static_cast<std::uint16_t>(last)};
    c.top = std::min(c.top, y);
    c.bottom = y + 1;
  }
  if (c.bottom == 0) c.top = 0;
  if (picture->w > 0xffff) c.opaque = false;
  return c;
}

#if defined(__SSE2__)
// Four pixels at a time, two to a register with a 16-bit lane per channel. The results are those of the
// one-pixel functions above, bit for bit: each channel becomes (d * (256 - a1) + s * a1) >> 8, which is
// what Over's packed arithmetic computes, and a source alpha of 255 in that formula gives the opacity.
namespace simd {

inline __m128i Div255(__m128i x) {  // 16-bit lanes holding products of two bytes
  x = _mm_add_epi16(x, _mm_set1_epi16(128));
  return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

inline __m128i AlphaOfEach(__m128i px16) {  // each pixel's alpha lane into all four of its lanes
  return _mm_shufflehi_epi16(_mm_shufflelo_epi16(px16, 0xff), 0xff);
}

// Two pixels: s (its alpha lane the opacity) over d, both in 16-bit lanes.
inline __m128i Over2(__m128i d, __m128i s) {
  const __m128i a = AlphaOfEach(s);
  const __m128i a1 = _mm_add_epi16(a, _mm_srli_epi16(a, 7));
  const __m128i opaque_alpha = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
  s = _mm_or_si128(_mm_andnot_si128(_mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0), s), opaque_alpha);
  const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(256), a1);
  return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(d, keep), _mm_mullo_epi16(s, a1)), 8);
}

// What is added for two pixels: each colour times the pixel's opacity; the alpha lane adds nothing.
inline __m128i Added2(__m128i s) {
  const __m128i a = AlphaOfEach(s);
  const __m128i colour = _mm_and_si128(s, _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1));
  return Div255(_mm_mullo_epi16(colour, a));
}

// A row of n pixels. `scale` (16-bit lanes: blue, green, red tint and the alpha, twice) multiplies the
// picture first, unless `plain`.
void Row(const Uint32* src, Uint32* dst, int n, bool plain, __m128i scale, Mix mix) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i alpha_bits = _mm_set1_epi32(static_cast<int>(0xff000000u));
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    const __m128i alpha = _mm_and_si128(s, alpha_bits);
    const int clear = _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero));
    if (clear == 0xffff) continue;
    if (plain && mix == Mix::kBlend && _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, alpha_bits)) == 0xffff) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), s);
      continue;
    }
    __m128i lo = _mm_unpacklo_epi8(s, zero), hi = _mm_unpackhi_epi8(s, zero);
    if (!plain) {
      lo = Div255(_mm_mullo_epi16(lo, scale));
      hi = Div255(_mm_mullo_epi16(hi, scale));
    }
    __m128i* out = reinterpret_cast<__m128i*>(dst + i);
    const __m128i d = _mm_loadu_si128(out);
    if (mix == Mix::kAdd) {
      _mm_storeu_si128(out, _mm_adds_epu8(d, _mm_packus_epi16(Added2(lo), Added2(hi))));
    } else {
      const __m128i dlo = _mm_unpacklo_epi8(d, zero), dhi = _mm_unpackhi_epi8(d, zero);
      _mm_storeu_si128(out, _mm_packus_epi16(Over2(dlo, lo), Over2(dhi, hi)));
    }
  }
  for (; i < n; ++i) {
    __m128i s = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(src[i])), zero);
    if (!plain) s = Div255(_mm_mullo_epi16(s, scale));
    const __m128i d = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(dst[i])), zero);
    const __m128i r = mix == Mix::kAdd ? _mm_adds_epu8(_mm_packus_epi16(d, zero), _mm_packus_epi16(Added2(s), zero))
                                       : _mm_packus_epi16(Over2(d, s), zero);
    dst[i] = static_cast<Uint32>(_mm_cvtsi128_si32(r));
  }
}

}  // namespace simd
#endif

namespace {

// ComposePicture inside `clip`, on a target that is locked if it must be: bands on several threads each
// draw inside their own rows, and touch neither the lock nor the clip rectangle of the target they share.
void PictureIn(const SDL_Rect& clip, const SDL_Surface* picture, SDL_Surface* target, int x, int y, Uint8 alpha,
               Color tint, Mix mix, const Coverage* coverage) {
  if (alpha == 0) return;
  // What is clear changes nothing but where the picture replaces what is there.
  const bool skip_clear = coverage && mix != Mix::kNone && static_cast<int>(coverage->rows.size()) == picture->h &&
                          picture->w <= 0xffff;
  const int top = skip_clear ? coverage->top : 0, bottom = skip_clear ? coverage->bottom : picture->h;
  Span span = Clip(clip, x, y + top, picture->w, bottom - top);
  if (span.empty()) return;
  const bool plain = alpha == 255 && tint == kWhite;
#if defined(__SSE2__)
  const __m128i scale = _mm_set_epi16(alpha, tint.r, tint.g, tint.b, alpha, tint.r, tint.g, tint.b);
#endif
  for (int ty = span.y0; ty < span.y1; ++ty) {
    int x0 = span.x0, x1 = span.x1;
    if (skip_clear) {
      const auto [first, last] = coverage->rows[static_cast<size_t>(ty - y)];
      x0 = std::max(x0, x + first);
      x1 = std::min(x1, x + last);
      if (x0 >= x1) continue;
    }
    const int n = x1 - x0;
    const Uint32* src = Row(picture, ty - y) + (x0 - x);
    Uint32* dst = Row(target, ty) + x0;
    if (plain && mix == Mix::kNone) {
      std::memcpy(dst, src, static_cast<size_t>(n) * 4);
      continue;
    }
#if defined(__SSE2__)
    if (mix != Mix::kNone) {
      simd::Row(src, dst, n, plain, scale, mix);
      continue;
    }
#endif
    if (plain && mix == Mix::kBlend) {
      for (int i = 0; i < n; ++i) {
        const Uint32 p = src[i], a = p >> 24;
        if (a == 255) {
          dst[i] = p;
        } else if (a != 0) {
          dst[i] = Over(dst[i], p, a);
        }
      }
      continue;
    }
    const bool white = tint == kWhite;
    for (int i = 0; i < n; ++i) {
      const Uint32 p = src[i];
      const Uint32 a = alpha == 255 ? p >> 24 : Div255((p >> 24) * alpha);
      if (a == 0 && mix != Mix::kNone) continue;
      const Uint32 rgb = white ? p & 0xffffffu : Tinted(p, tint);
      switch (mix) {
        case Mix::kNone: dst[i] = a << 24 | rgb; break;
        case Mix::kBlend: dst[i] = a == 255 ? 0xff000000u | rgb : Over(dst[i], rgb, a); break;
        case Mix::kAdd: dst[i] = Plus(dst[i], rgb, a); break;
      }
    }
  }
}

void FillIn(const SDL_Rect& clip, SDL_Surface* target, const SDL_Rect& rect, Color color, Uint8 alpha) {
  if (alpha == 0) return;
  const Span span = Clip(clip, rect.x, rect.y, rect.w, rect.h);
  if (span.empty()) return;
  const Uint32 rgb = Uint32{color.r} << 16 | Uint32{color.g} << 8 | color.b;
  for (int ty = span.y0; ty < span.y1; ++ty) {
    Uint32* dst = Row(target, ty);
    for (int tx = span.x0; tx < span.x1; ++tx) dst[tx] = alpha == 255 ? 0xff000000u | rgb : Over(dst[tx], rgb, alpha);
  }
}

}  // namespace

void ComposePicture(const SDL_Surface* picture, SDL_Surface* target, int x, int y, Uint8 alpha, Color tint,
                    Mix mix, const Coverage* coverage) {
  Locked lock(target);
  PictureIn(target->clip_rect, picture, target, x, y, alpha, tint, mix, coverage);
}

void ComposeFill(SDL_Surface* target, const SDL_Rect& rect, Color color, Uint8 alpha) {
  Locked lock(target);
  FillIn(target->clip_rect, target, rect, color, alpha);
}

namespace {

constexpr int kTile = 32;  // a band's rows, a tile's columns

SDL_Rect BoxOf(const ComposeOp& op) {
  return op.picture ? SDL_Rect{op.rect.x, op.rect.y, op.picture->w, op.picture->h} : op.rect;
}

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
  return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.w >= inner.x + inner.w &&
         outer.y + outer.h >= inner.y + inner.h;
}

// Whether what the op draws over the tile leaves nothing of what was there: it is opaque over all of it.
bool Hides(const ComposeOp& op, const SDL_Rect& tile) {
  if (op.alpha != 255 || op.mix == Mix::kAdd || !Contains(op.clip, tile) || !Contains(BoxOf(op), tile)) return false;
  if (!op.picture) return true;
  const Coverage* c = op.coverage;
  if (!c || static_cast<int>(c->solid.size()) != op.picture->h) return false;
  for (int y = tile.y; y < tile.y + tile.h; ++y) {
    const auto [first, last] = c->solid[static_cast<size_t>(y - op.rect.y)];
    if (op.rect.x + first > tile.x || op.rect.x + last < tile.x + tile.w) return false;
  }
  return true;
}

// One band of ComposeInBands, drawn only inside its own rows.
void ComposeBand(SDL_Surface* target, const std::vector<ComposeOp>& ops, int top, std::optional<Uint32> clear,
                 BandScratch::Lane& lane) {
  std::vector<int>& band_ops = lane.ops;
  std::vector<int>& first_shown = lane.first_shown;
  const int tiles = (target->w + kTile - 1) / kTile;
  first_shown.resize(static_cast<size_t>(tiles));
  const SDL_Rect band{0, top, target->w, std::min(kTile, target->h - top)};
  band_ops.clear();
  for (int i = 0; i < static_cast<int>(ops.size()); ++i) {
    SDL_Rect box = BoxOf(ops[static_cast<size_t>(i)]), shown, on_band;
    if (SDL_IntersectRect(&box, &ops[static_cast<size_t>(i)].clip, &shown) && SDL_IntersectRect(&shown, &band, &on_band)) {
      band_ops.push_back(i);
    }
  }
  const int n = static_cast<int>(band_ops.size());
  // Each tile starts one past the last op that hides it (that op is drawn itself), or at 0: the ops are
  // taken from the last, each tried on the tiles under it that nothing later hides.
  constexpr int kOpen = -1;
  std::fill(first_shown.begin(), first_shown.end(), kOpen);
  int open = tiles;
  for (int k = n - 1; k >= 0 && open > 0; --k) {
    const ComposeOp& op = ops[static_cast<size_t>(band_ops[static_cast<size_t>(k)])];
    const SDL_Rect box = BoxOf(op);
    const int t0 = std::max(0, box.x / kTile), t1 = std::min(tiles - 1, (box.x + box.w - 1) / kTile);
    for (int t = t0; t <= t1; ++t) {
      if (first_shown[static_cast<size_t>(t)] != kOpen) continue;
      const SDL_Rect tile{t * kTile, top, std::min(kTile, target->w - t * kTile), band.h};
      if (Hides(op, tile)) {
        first_shown[static_cast<size_t>(t)] = k + 1;
        --open;
      }
    }
  }
  for (int& first : first_shown) first = std::max(first, 0);
  // The background where nothing hides it.
  if (clear) {
    for (int t = 0; t < tiles;) {
      if (first_shown[static_cast<size_t>(t)] != 0) {
        ++t;
        continue;
      }
      int end = t;
      while (end < tiles && first_shown[static_cast<size_t>(end)] == 0) ++end;
      const int x0 = t * kTile, x1 = std::min(end * kTile, target->w);
      for (int y = top; y < top + band.h; ++y) std::fill(Row(target, y) + x0, Row(target, y) + x1, *clear);
      t = end;
    }
  }
  for (int k = 0; k < n; ++k) {
    const ComposeOp& op = ops[static_cast<size_t>(band_ops[static_cast<size_t>(k)])];
    const SDL_Rect box = BoxOf(op);
    const int t0 = std::max(0, box.x / kTile), t1 = std::min(tiles - 1, (box.x + box.w - 1) / kTile);
    int from = -1, to = -1;
    for (int t = t0; t <= t1; ++t) {
      if (k + 1 >= first_shown[static_cast<size_t>(t)]) {
        if (from < 0) from = t;
        to = t;
      }
    }
    if (from < 0) continue;
    const SDL_Rect columns{from * kTile, top, (to + 1) * kTile - from * kTile, band.h};
    SDL_Rect on_band, clip;
    if (!SDL_IntersectRect(&op.clip, &columns, &on_band) || !SDL_IntersectRect(&on_band, &band, &clip)) continue;
    if (op.picture) {
      PictureIn(clip, op.picture, target, op.rect.x, op.rect.y, op.alpha, op.tint, op.mix, op.coverage);
    } else {
      FillIn(clip, target, op.rect, op.tint, op.alpha);
    }
  }
}

}  // namespace

BandWorkers::BandWorkers(int helpers) {
  for (int i = 0; i < helpers; ++i) threads_.emplace_back([this, i] { Serve(i + 1); });
}

BandWorkers::~BandWorkers() {
  {
    std::lock_guard<std::mutex> hold(mutex_);
    stop_ = true;
  }
  start_.notify_all();
  for (std::thread& t : threads_) t.join();
}

void BandWorkers::Take(int lane) {
  for (int j = next_.fetch_add(1); j < jobs_; j = next_.fetch_add(1)) (*job_)(j, lane);
}

void BandWorkers::Serve(int lane) {
  std::uint64_t seen = 0;
  while (true) {
    {
      std::unique_lock<std::mutex> hold(mutex_);
      start_.wait(hold, [&] { return stop_ || round_ != seen; });
      if (stop_) return;
      seen = round_;
    }
    Take(lane);
    std::lock_guard<std::mutex> hold(mutex_);
    if (--busy_ == 0) finished_.notify_one();
  }
}

void BandWorkers::Run(int jobs, const std::function<void(int, int)>& job) {
  {
    std::lock_guard<std::mutex> hold(mutex_);
    job_ = &job;
    jobs_ = jobs;
    next_ = 0;
    busy_ = static_cast<int>(threads_.size());
    ++round_;
  }
  start_.notify_all();
  Take(0);
  std::unique_lock<std::mutex> hold(mutex_);
  finished_.wait(hold, [&] { return busy_ == 0; });
}

int BandHelpers() {
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(cores - 1, 0, 3);
}

BandScratch::BandScratch(int helpers)
    : lanes(static_cast<size_t>(helpers + 1)), workers(helpers > 0 ? std::make_unique<BandWorkers>(helpers) : nullptr) {}

void ComposeInBands(SDL_Surface* target, const std::vector<ComposeOp>& ops, std::optional<Color> background,
                    BandScratch* scratch) {
  std::optional<Uint32> clear;
  if (background) clear = SDL_MapRGB(target->format, background->r, background->g, background->b);
  Locked lock(target);
  const int bands = (target->h + kTile - 1) / kTile;
  if (!scratch->workers || bands < 2) {
    for (int b = 0; b < bands; ++b) ComposeBand(target, ops, b * kTile, clear, scratch->lanes[0]);
    return;
  }
  // One pointer to what the bands share, small enough for the job to be held without allocating.
  const struct Shared {
    SDL_Surface* target;
    const std::vector<ComposeOp>& ops;
    std::optional<Uint32> clear;
    BandScratch* scratch;
  } shared{target, ops, clear, scratch};
  scratch->workers->Run(bands, [frame = &shared](int b, int lane) {
    ComposeBand(frame->target, frame->ops, b * kTile, frame->clear, frame->scratch->lanes[static_cast<size_t>(lane)]);
  });
}

}  // namespace rt
