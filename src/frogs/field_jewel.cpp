// The field jewel: a jewel left on the field, worth one jewel to the finger that touches it.
#include <memory>

#include "common/widgets.h"
#include "frogs/frog_kinds.h"
#include "state/game_state.h"
#include "state/snapshot.h"
#include "state/sound.h"

namespace frog {

namespace {

constexpr double kJewelAnimation = 0.5;

class FieldJewel : public rt::Instance {
 public:
  void OnCreate() override { image_speed = kJewelAnimation; }
  // Carried into a room without the jewel saver (the trade screen), it must also leave its file, or the
  // field's loader would bring it back to be collected again.
  void OnPressOn() override {
    gs.jew += 1;
    Destroy();
    Sfx(world(), "s_jew");
    ForgetSaved(world(), kind(), x, y);
  }
};

}  // namespace

std::unique_ptr<rt::Instance> MakeFieldJewel(int) { return std::make_unique<FieldJewel>(); }

}  // namespace frog
