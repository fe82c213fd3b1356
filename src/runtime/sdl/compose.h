// Drawing pictures on the CPU into a 32-bit surface: the window of a machine without a GPU, and screenshots.
// SDL's own software blits take a slow path for every faded or tinted picture; these stay quick for all.
#pragma once

#include <SDL.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "runtime/types.h"

namespace rt {

enum class Mix { kNone, kBlend, kAdd };

// Whether a surface has the layout these functions write: 32 bits a pixel, red, green and blue in bits
// 16..23, 8..15 and 0..7 (ARGB8888 or XRGB8888).
bool Composable(const SDL_Surface* target);

// Where a picture has any pixel that is not fully clear: for each row, the columns [first, last). Most
// sprites are a shape in a clear box, so blending only there skips most of their area. What a picture's
// opaque runs hide needs no drawing before it.
struct Coverage {
  int top = 0, bottom = 0;  // rows [top, bottom) hold something
  std::vector<std::pair<std::uint16_t, std::uint16_t>> rows;  // per row of the picture; first == last: clear
  std::vector<std::pair<std::uint16_t, std::uint16_t>> solid;  // per row, its longest run of opaque pixels
  bool opaque = false;      // every pixel is fully opaque
  std::size_t bytes() const { return (rows.capacity() + solid.capacity()) * sizeof(rows[0]); }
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

// One picture (or, without one, a fill of `rect`) to compose, as ComposePicture and ComposeFill take it:
// the picture's top-left corner in `rect`'s x and y, drawn only inside `clip`. For a fill, `tint` is its
// colour.
struct ComposeOp {
  const SDL_Surface* picture;
  const Coverage* coverage;
  SDL_Rect clip, rect;
  Uint8 alpha;
  Color tint;
  Mix mix;
};

// Threads that take bands of a frame beside the thread that composes it. Each band is written by one of
// them alone, so the pixels are the same however many there are.
class BandWorkers {
 public:
  explicit BandWorkers(int helpers);
  ~BandWorkers();
  BandWorkers(const BandWorkers&) = delete;
  BandWorkers& operator=(const BandWorkers&) = delete;
  // Runs job(j, lane) for every j in [0, jobs) on the lanes (lane 0 is the caller's) and returns when all
  // are done.
  void Run(int jobs, const std::function<void(int, int)>& job);

 private:
  void Serve(int lane);
  void Take(int lane);
  std::mutex mutex_;
  std::condition_variable start_, finished_;
  const std::function<void(int, int)>* job_ = nullptr;
  int jobs_ = 0;
  std::atomic<int> next_{0};
  int busy_ = 0;
  std::uint64_t round_ = 0;
  bool stop_ = false;
  std::vector<std::thread> threads_;
};

// The helpers a painter takes for its bands: the processor's cores but one, at most three.
int BandHelpers();

// What ComposeInBands keeps between calls, so a frame allocates nothing: each lane's lists, and the
// threads that compose bands beside the caller (none unless given).
struct BandScratch {
  explicit BandScratch(int helpers = 0);
  struct Lane {
    std::vector<int> ops, first_shown;
  };
  std::vector<Lane> lanes;
  std::unique_ptr<BandWorkers> workers;
};

// The ops in their order, over the target cleared to `background` first if given: the same pixels as each
// composed whole in turn, but done a band of rows at a time, so the band stays in the processor's cache
// while every picture over it is blended in, and within a band each tile starts at the last op that hides
// all of it (the backdrop; a crowd of frogs over each other), since nothing under that can show. The
// bands are shared among the scratch's workers. The target's clip rectangle is left as it was.
void ComposeInBands(SDL_Surface* target, const std::vector<ComposeOp>& ops, std::optional<Color> background,
                    BandScratch* scratch);

}  // namespace rt
