// The strip's drag, its springs at both ends, the glide after release, and the anchor that
// everything on the strip stands on.
#include "common/strip.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "common/kinds.h"

namespace frog {

namespace {

// A flick carries on at its release speed and loses a tenth of it every frame, so it travels
// about ten times its speed; a resting finger (speed 0) adds nothing.
constexpr double kGlideKeep = 0.9;
constexpr double kGlideStop = 0.5;  // slower than this, the glide is over
constexpr double kGlideMax = 60;    // a wild flick crosses about two cards, not the whole strip
constexpr int kSlidingFrames = 3;   // frames of unbroken sliding, in one direction, that make a flick

}  // namespace

void StripScroll::OnCreate() {
  xx_ = 0;
  click_ = kNoTouch;
}

void StripScroll::OnPress() {
  click_ = kDragging;
  mouse_click_x_ = world().pointer_x();
  or_x_ = xx_;
  trail_count_ = 0;
  glide_ = 0;
}

void StripScroll::OnRelease() { click_ = kJustLifted; }

void StripScroll::OnStep() {
  if (click_ == kDragging) {
    xx_ = or_x_ + (world().pointer_x() - mouse_click_x_);
    if (trail_count_ == static_cast<int>(trail_.size())) {
      std::shift_left(trail_.begin(), trail_.end(), 1);
      --trail_count_;
    }
    trail_[static_cast<size_t>(trail_count_++)] = world().pointer_x();
  }
  if (click_ == kJustLifted) {
    click_ = kLifted;
    StartGlide();
  }
  if (click_ == kLifted) Glide();
  if (xx_ > 0) xx_ -= xx_ / 4;
  if (xx_ < -kStripLength) xx_ += (-kStripLength - xx_) / 4;
}

// Only a finger that was still sliding in each of its last few frames throws the strip: a drag
// that jumped once and then rested, as a script or a tap-and-lift does, ends where the finger left it.
void StripScroll::StartGlide() {
  glide_ = 0;
  if (trail_count_ < kSlidingFrames + 1) return;
  const bool leftwards = trail_[static_cast<size_t>(trail_count_ - 1)] < trail_[static_cast<size_t>(trail_count_ - 2)];
  for (int i = trail_count_ - kSlidingFrames; i < trail_count_; ++i) {
    const double step = trail_[static_cast<size_t>(i)] - trail_[static_cast<size_t>(i - 1)];
    if (step == 0 || (step < 0) != leftwards) return;
  }
  const int frames = std::min(trail_count_ - 1, kReleaseFrames);
  const double travel = trail_[static_cast<size_t>(trail_count_ - 1)] -
                        trail_[static_cast<size_t>(trail_count_ - 1 - frames)];
  const double speed = std::clamp(travel / frames, -kGlideMax, kGlideMax);
  if (std::fabs(speed) >= kGlideStop) glide_ = speed;
}

// The glide stops at an end of the strip and never pushes outwards past it: beyond an end only
// the spring moves the strip, so the ends behave the same with or without a flick.
void StripScroll::Glide() {
  if (glide_ == 0) return;
  double next = xx_ + glide_;
  if (glide_ > 0 && next > 0) {
    next = std::max(xx_, 0.0);
    glide_ = 0;
  } else if (glide_ < 0 && next < -kStripLength) {
    next = std::min(xx_, -kStripLength);
    glide_ = 0;
  }
  xx_ = next;
  glide_ *= kGlideKeep;
  if (std::fabs(glide_) < kGlideStop) glide_ = 0;
}

namespace {

// ob_buysys: stands at the scroller's offset every frame; its y is the room's choice.
class StripAnchorKind : public rt::Instance {
 public:
  void OnCreate() override { Follow(); }
  void OnStep() override { Follow(); }

 private:
  void Follow() {
    if (const auto* scroll = dynamic_cast<const StripScroll*>(world().First(kind::o_scroll))) x = scroll->xx();
  }
};

}  // namespace

std::optional<StripPlace> StripAnchor(const rt::World& world) {
  const rt::Instance* anchor = world.First(kind::ob_buysys);
  if (!anchor) return std::nullopt;
  return StripPlace{anchor->x, anchor->y};
}

void FollowStrip(rt::Instance& self, double dx, double dy) {
  if (const std::optional<StripPlace> at = StripAnchor(self.world())) {
    self.x = at->x + dx;
    self.y = at->y + dy;
  }
}

std::unique_ptr<rt::Instance> MakeStripScroll(int) { return std::make_unique<StripScroll>(); }
std::unique_ptr<rt::Instance> MakeStripAnchor(int) { return std::make_unique<StripAnchorKind>(); }

}  // namespace frog
