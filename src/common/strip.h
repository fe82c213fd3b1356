// The strip of cards that the store, the book and the ranking page drag sideways: the scroller
// `o_scroll`, its anchor `ob_buysys`, and the helper that keeps a card or button on its slot.
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "runtime/instance.h"
#include "runtime/world.h"

namespace frog {

inline constexpr double kStripLength = 1950;  // the strip rests within −1950 ≤ xx ≤ 0
inline constexpr double kCardDy = 14;         // card backgrounds stand this far below the anchor
inline constexpr double kButtonDy = 318;      // and their buttons this far

// o_scroll: follows the finger one to one and springs back past either end.
class StripScroll : public rt::Instance {
 public:
  void OnCreate() override;
  void OnPress() override;
  void OnRelease() override;
  void OnStep() override;

  double xx() const { return xx_; }

 private:
  enum Click { kNoTouch, kDragging, kJustLifted, kLifted };
  static constexpr int kReleaseFrames = 5;  // the release speed is the finger's travel over these

  void StartGlide();
  void Glide();

  double xx_ = 0;
  int click_ = kNoTouch;
  double mouse_click_x_ = 0;
  double or_x_ = 0;
  // The finger's x in the last frames of the drag, newest last, for the speed at release.
  std::array<double, kReleaseFrames + 1> trail_{};
  int trail_count_ = 0;
  double glide_ = 0;  // pixels a frame after release; 0 once it has died away
};

// Where the room's anchor stands this frame, or none in a room without one.
struct StripPlace {
  double x, y;
};
std::optional<StripPlace> StripAnchor(const rt::World& world);

// Puts `self` at (anchor x + dx, anchor y + dy); leaves it where it is without an anchor.
void FollowStrip(rt::Instance& self, double dx, double dy);

// A card or button on the strip (over any instance base, such as a Button): it stands on its slot from
// its creation, so it is in place before the first touch, and follows the slot first thing in every step.
// A member takes its slot last in OnCreate; one that steps further calls StripMember::OnStep first.
template <class Base = rt::Instance>
class StripMember : public Base {
 public:
  void OnStep() override { FollowStrip(*this, dx_, dy_); }

 protected:
  void TakeSlot(double dx, double dy) {
    dx_ = dx;
    dy_ = dy;
    FollowStrip(*this, dx_, dy_);
  }

 private:
  double dx_ = 0, dy_ = 0;
};

std::unique_ptr<rt::Instance> MakeStripScroll(int row);  // o_scroll
std::unique_ptr<rt::Instance> MakeStripAnchor(int row);  // ob_buysys

}  // namespace frog
