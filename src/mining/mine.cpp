// The mine under the finger and the axe that swings where the finger went down.

#include "common/kinds.h"
#include "mining/mining_kinds.h"
#include "mining/mining_tables.h"
#include "state/dance.h"
#include "state/game_state.h"
#include "state/level_row.h"

namespace frog {

namespace {

using namespace mining;

// The interval for the levels of this moment.
double DigIntervalNow() {
  const DigInterval& row = LevelRow(kDigIntervals, gs.axeindex);
  return Dancing(gs.dancetime) ? row.dancing : row.normal;
}

class Mine : public rt::Instance {
 public:
  void OnCreate() override {
    world().RemoveAll(kind::ob_jewjew);
    image_speed = 0;
    xscale = kPlacedXScale;
    yscale = kPlacedYScale;
    // Level 0 keeps the room's placement.
    const std::size_t level = LevelRowIndex(gs.mineindex, kMineLevels);
    if (level > 0) {
      const MineLook& look = kMineLooks[level - 1];
      image_index = look.frame;
      xscale = look.xscale;
      yscale = look.yscale;
      x = look.x;
      y = look.y;
    }
  }

  void OnPressOn() override {
    if (!world().Exists(kind::ob_axe)) world().Create(kind::ob_axe, world().pointer_x(), world().pointer_y());
    ArmTimer();
  }

  // The timer runs on after a release elsewhere, but only a held axe makes it dig.
  void OnTimer(int) override {
    if (world().Count(kind::ob_axe) == 1) {
      rt::Random& r = world().random();
      const double ox = r.Real(kOreLeft, kOreRight);
      const double oy = r.Real(kOreTop, kOreBottom);
      world().Create(kind::ob_money, ox, oy);
    }
    ArmTimer();
  }

  void OnReleaseOn() override {
    world().DestroyAll(kind::ob_axe);
    StopTimer(0);
  }

 private:
  void ArmTimer() { SetTimer(0, DigIntervalNow()); }
};

class Axe : public rt::Instance {
 public:
  void OnCreate() override {
    angle = 0;
    axeangle_ = 0;
    xscale = yscale = kAxeScale;
    image_speed = 0;
    image_index = static_cast<double>(LevelRowIndex(gs.axeindex, kAxeLevels));
  }

  // Up past 90°, then down past 0°: 10, 20 … 90, 90, 80 … 0, −10, 0, 10 …, twenty frames a swing.
  void OnStep() override {
    if (axeangle_ == 0) {
      angle += kAxeStep;
      if (angle > kAxeTop) axeangle_ = 1;
    }
    if (axeangle_ == 1) {
      angle -= kAxeStep;
      if (angle < 0) axeangle_ = 0;
    }
  }

  void OnRelease() override { Destroy(); }

 private:
  int axeangle_ = 0;
};

}  // namespace

std::unique_ptr<rt::Instance> MakeMine(int) { return std::make_unique<Mine>(); }
std::unique_ptr<rt::Instance> MakeAxe(int) { return std::make_unique<Axe>(); }

}  // namespace frog
