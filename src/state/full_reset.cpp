// The full reset behind object195: a new start that keeps the upgrades it does not name and every non-frog.
#include "state/full_reset.h"

#include <algorithm>
#include <memory>

#include "common/kinds.h"
#include "common/widgets.h"
#include "state/game_state.h"
#include "state/mine_health.h"
#include "state/snapshot.h"
#include "state/state_kinds.h"
#include "state/tutorial_stages.h"

namespace frog {

namespace {

// The reset asks nothing and plays nothing, so its answer is seen: a notice at the top of the room, which
// the button draws itself while it fades.
constexpr double kNoticeX = 240, kNoticeY = 16;
constexpr double kNoticeFade = 0.015;

class FullResetButton : public Button {
 public:
  void OnCreate() override {
    Button::OnCreate();
    notice_ = world().FindSprite("spr_resetend");
  }
  void OnPressOn() override {
    ShowPressed();
    FullReset(world());
    notice_alpha_ = 1;
  }
  void OnStep() override { notice_alpha_ = std::max(0.0, notice_alpha_ - kNoticeFade); }
  void OnDraw(rt::Canvas& canvas) override {
    DrawSelf(canvas);
    DrawNotice(canvas, world(), notice_, kNoticeX, kNoticeY, notice_alpha_);
  }

 private:
  rt::SpriteId notice_ = rt::kNoSprite;
  double notice_alpha_ = 0;
};

}  // namespace

void FullReset(rt::World& world) {
  gs.frogmoney = 0;
  gs.minemoney = 0;
  gs.honor = 0;
  gs.axeindex = 0;
  gs.mineindex = 0;
  gs.leaf = 0;
  gs.uplevel = 0;
  gs.levelupboss = 0;
  gs.uparrow = 0;
  gs.upstone = 0;
  // A restart, not a first launch: fewer jewels and two arrow-count steps already given.
  gs.uparrownumber = 2;
  gs.jew = 3;
  gs.hpmine = kMineBaseHealth;
  gs.tutorial = tutorial::kField;
  world.DestroyAll(kind::ob_anyfrog);
  // The main field's loaders would bring the frogs back from their files: the reset empties them too,
  // wherever it is pressed.
  if (world.has_files()) ClearFrogSnapshots(world.files());
}

std::unique_ptr<rt::Instance> MakeFullReset(int) { return std::make_unique<FullResetButton>(); }

}  // namespace frog
