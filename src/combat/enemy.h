// What monsters and bosses share: health, the burn that never ends, the health bar above them.
#pragma once

#include "combat/damage_tables.h"
#include "runtime/instance.h"

namespace frog::combat {

class Enemy : public rt::Instance {
 public:
  double health1 = 0;  // current health; alive down to exactly 0
  double healthd = 0;  // health1 as a percentage of full health, for the bar

  bool Burning() const { return tint == kBurnTint; }
  void SetBurning() { tint = kBurnTint; }
  void Hurt(double damage) { health1 -= damage; }
  bool Dead() const { return health1 < 0; }

  // The health bar floats above it, filled to healthd from red when empty to green when full.
  void OnDrawScreen(rt::Canvas& canvas) override;
  void DumpValues(rt::NamedValues& out) const override {
    out.insert(out.end(), {{"health1", health1}, {"healthd", healthd}});
  }

 protected:
  void StartHealth(double full) {
    full_health_ = full;
    health1 = full;
    healthd = 0;
  }
  void UpdatePercent() { healthd = health1 / full_health_ * 100; }

 private:
  double full_health_ = 1;
};

}  // namespace frog::combat
