// The wave and boss choices that the adventure button opens: used, each plays its animation and goes.
#pragma once

#include "combat/wave_tables.h"
#include "runtime/instance.h"
#include "state/game_state.h"
#include "state/tutorial_stages.h"

namespace frog::combat {

class Choice : public rt::Instance {
 public:
  void OnCreate() override { image_speed = 0; }
  void OnTimer(int) override { Remove(); }

 protected:
  // While the wave lesson shows, neither choice does anything.
  static bool Refused() { return rt::Near(gs.tutorial, tutorial::kWave); }
  // Plays its animation and goes 30 frames later; a further use restarts the 30 frames.
  void Linger() {
    SetTimer(0, kChoiceLinger);
    image_speed = 1;
  }
};

}  // namespace frog::combat
