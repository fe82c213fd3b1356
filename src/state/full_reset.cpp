// The full reset behind object195: a new start that keeps the upgrades it does not name and every non-frog.
#include "state/full_reset.h"

#include <memory>

#include "common/kinds.h"
#include "common/widgets.h"
#include "state/game_state.h"
#include "state/snapshot.h"
#include "state/state_kinds.h"

namespace frog {

namespace {

class FullResetButton : public Button {
 public:
  void OnPressOn() override {
    ShowPressed();
    FullReset(world());
  }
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
  gs.hpmine = 300;
  gs.tutorial = 0;
  world.DestroyAll(kind::ob_anyfrog);
  // The main field's loaders would bring the frogs back from their files: the reset empties them too,
  // wherever it is pressed.
  if (world.has_files()) ClearFrogSnapshots(world.files());
}

std::unique_ptr<rt::Instance> MakeFullReset(int) { return std::make_unique<FullResetButton>(); }

}  // namespace frog
