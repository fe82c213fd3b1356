// Instance motion, timers, sprite frames and collision boxes.
#include "runtime/instance.h"

#include <algorithm>
#include <cmath>

#include "runtime/check.h"
#include "runtime/det_math.h"
#include "runtime/world.h"

namespace rt {

void Instance::Destroy() { world_->Kill(*this, true); }
void Instance::Remove() { world_->Kill(*this, false); }

double Instance::speed() const { return Hypot(hspeed, vspeed); }

double Instance::direction() const {
  if (hspeed == 0 && vspeed == 0) return 0;
  double d = Atan2Deg(-vspeed, hspeed);
  return d < 0 ? d + 360 : d;
}

void Instance::SetMotion(double new_speed, double new_direction) {
  hspeed = new_speed * CosDeg(new_direction);
  vspeed = -new_speed * SinDeg(new_direction);
}

void Instance::SetSpeed(double new_speed) { SetMotion(new_speed, direction()); }

void Instance::MoveTowards(double px, double py, double new_speed) {
  const double dx = px - x, dy = py - y;
  const double len = Hypot(dx, dy);
  if (len == 0) {
    hspeed = vspeed = 0;
    return;
  }
  hspeed = new_speed * dx / len;
  vspeed = new_speed * dy / len;
}

// A timer holds the frames left. The frame loop subtracts 1 each frame, from the frame after the one
// in which it was set (so a timer set by another timer's handler does not also count down at once),
// and fires it once the count is at or below zero; what is left below zero (the overshoot, between −1 and 0) is carried into a
// re-arm made by the firing handler itself, so an interval of 7.5 fires after 8, 7, 8, 7 … frames.
void Instance::SetTimer(int n, double frames) {
  RT_CHECK(n >= 0 && n < kTimerCount, "a timer number is 0 to 11");
  if (n == firing_timer_) {
    frames += firing_carry_;
    firing_timer_ = -1;
  }
  timers_[static_cast<size_t>(n)] = frames;
  timers_on_ = static_cast<std::uint16_t>(timers_on_ | 1u << n);
  timer_armed_frame_[static_cast<size_t>(n)] = world_->frame();
}

void Instance::StopTimer(int n) {
  RT_CHECK(n >= 0 && n < kTimerCount, "a timer number is 0 to 11");
  timers_[static_cast<size_t>(n)] = kTimerOff;
  timers_on_ = static_cast<std::uint16_t>(timers_on_ & ~(1u << n));
  if (n == firing_timer_) firing_timer_ = -1;
}

bool Instance::TimerRunning(int n) const {
  RT_CHECK(n >= 0 && n < kTimerCount, "a timer number is 0 to 11");
  return timers_[static_cast<size_t>(n)] != kTimerOff;
}

double Instance::TimerLeft(int n) const {
  return TimerRunning(n) ? timers_[static_cast<size_t>(n)] : 0;
}

void Instance::SetSprite(SpriteId id) {
  if (id != sprite) image_index = 0;
  sprite = id;
}

void Instance::SetSprite(const char* name) { SetSprite(world_->FindSprite(name)); }

int Instance::frame_count() const {
  if (sprite == kNoSprite) return 0;
  return static_cast<int>(world_->assets().sprite(sprite).frames.size());
}

int Instance::frame() const {
  const int count = frame_count();
  if (count <= 0) return 0;
  int f = static_cast<int>(std::floor(image_index + kTolerance)) % count;
  return f < 0 ? f + count : f;
}

Rect Instance::Box() const {
  if (sprite == kNoSprite) return Rect{x, y, x, y};
  const SpriteInfo& s = world_->assets().sprite(sprite);
  const double l = (s.box.left - s.origin_x) * xscale, r = (s.box.right - s.origin_x) * xscale;
  const double t = (s.box.top - s.origin_y) * yscale, b = (s.box.bottom - s.origin_y) * yscale;
  if (angle == 0) {
    return Rect{x + std::min(l, r), y + std::min(t, b), x + std::max(l, r), y + std::max(t, b)};
  }
  // Counter-clockwise on screen with y pointing down.
  const double c = CosDeg(angle), sn = SinDeg(angle);
  Rect out{1e300, 1e300, -1e300, -1e300};
  for (double px : {l, r}) {
    for (double py : {t, b}) {
      const double rx = px * c + py * sn;
      const double ry = -px * sn + py * c;
      out.left = std::min(out.left, x + rx);
      out.right = std::max(out.right, x + rx);
      out.top = std::min(out.top, y + ry);
      out.bottom = std::max(out.bottom, y + ry);
    }
  }
  return out;
}

SpriteCmd Instance::SpriteCommand() const {
  SpriteCmd cmd;
  cmd.sprite = sprite;
  cmd.frame = frame();
  cmd.x = x;
  cmd.y = y;
  cmd.xscale = xscale;
  cmd.yscale = yscale;
  cmd.angle = angle;
  cmd.alpha = alpha;
  cmd.tint = tint;
  cmd.additive = additive;
  return cmd;
}

void Instance::DrawSelf(Canvas& canvas) const {
  if (sprite == kNoSprite || alpha <= 0) return;
  canvas.Sprite(SpriteCommand());
}

}  // namespace rt
