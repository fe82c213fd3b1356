// The zooming room title.
#include "state/zooming_title.h"

#include "state/snapshot_rows.h"

namespace frog {

namespace {
constexpr double kTitleStartScale = 0.05;
constexpr double kTitleGrowth = 0.1;
constexpr double kTitleFullScale = 0.95;
}  // namespace

void ZoomingTitle::OnCreate() {
  image_speed = 0;
  xscale = yscale = kTitleStartScale;
  RemoveAllCarried(world());
}

// A plain comparison on purpose: nine steps from 0.05 land just under 0.95, so the tenth step takes the
// title to its resting size of 1.05.
void ZoomingTitle::OnStep() {
  if (xscale < kTitleFullScale && yscale < kTitleFullScale) {
    xscale += kTitleGrowth;
    yscale += kTitleGrowth;
  }
}

}  // namespace frog
