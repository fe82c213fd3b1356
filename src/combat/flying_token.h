// What a kill leaves to fly home: a coin or a token rises 70 pixels in 14 frames, then flies in a
// straight line at its icon at 20 pixels a frame, keeps that heading, and pays when it goes.
#pragma once

#include "combat/monster_tables.h"
#include "runtime/instance.h"

namespace frog::combat {

class FlyingToken : public rt::Instance {
 public:
  void OnCreate() override {
    yy = y;
    yyy = y - kCoinRiseHeight;
    hspeed = 0;
    vspeed = -kCoinRise;
  }
  void OnStep() override {
    yy = y;
    if (!sent_ && rt::Near(yy, yyy)) {
      sent_ = true;
      MoveTowards(target_x_, target_y_, kCoinFlight);
    }
    if (sent_ && (y > kLostBelow || x < kLostLeft || x > kLostRight)) Lost();
  }
  void DumpValues(rt::NamedValues& out) const override { out.insert(out.end(), {{"yy", yy}, {"yyy", yyy}}); }

  double yy = 0, yyy = 0;

 protected:
  FlyingToken(double target_x, double target_y) : target_x_(target_x), target_y_(target_y) {}
  // Out of sight without having met its icon. A coin still pays: nothing brings it back.
  virtual void Lost() { Destroy(); }

 private:
  static constexpr double kLostBelow = 620, kLostLeft = -60, kLostRight = 1020;
  double target_x_, target_y_;
  bool sent_ = false;
};

}  // namespace frog::combat
