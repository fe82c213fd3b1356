// The field jewel: a jewel left on the field, worth one jewel to the finger that touches it.
#include <memory>

#include "common/widgets.h"
#include "frogs/frog_kinds.h"
#include "state/game_state.h"
#include "state/sound.h"

namespace frog {

namespace {

constexpr double kJewelAnimation = 0.5;

class FieldJewel : public rt::Instance {
 public:
  void OnCreate() override { image_speed = kJewelAnimation; }
  void OnPressOn() override {
    gs.jew += 1;
    Destroy();
    Sfx(world(), "s_jew");
  }
};

}  // namespace

std::unique_ptr<rt::Instance> MakeFieldJewel(int) { return std::make_unique<FieldJewel>(); }

}  // namespace frog
