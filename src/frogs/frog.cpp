// The seven frogs, walking between the field's edge and the mine, and the coins they send up.
#include <cmath>

#include "common/widgets.h"
#include "frogs/frog_kinds.h"
#include "frogs/frog_tables.h"
#include "state/dance.h"
#include "state/game_state.h"
#include "state/sound.h"

namespace frog {

namespace {

using namespace frogs;

class Frog : public rt::Instance {
 public:
  void OnCreate() override {
    row_ = &FrogOf(kind());
    SetTimer(0, kCoinInterval);
    xscale = yscale = row_->scale;
    MoveTowards(kEdgeX, kWalkY, world().random().Real(kWalkMin, kWalkMax));
  }

  void OnStep() override {
    angle = std::fmod(angle + kSpinStep, 360);
    if (x < kEdgeX) {
      rt::Random& r = world().random();
      const double speed = Dancing(gs.dancetime) ? r.Real(kDanceFromEdgeMin, kDanceFromEdgeMax) : r.Real(kWalkMin, kWalkMax);
      MoveTowards(kTurnX, kWalkY, speed);
    }
  }

  // Asleep, a frog keeps its clock but sends nothing.
  void OnTimer(int) override {
    if (rt::Near(gs.frogmoneyalarm, 0)) world().Create(row_->coin, x, y);
    SetTimer(0, Dancing(gs.dancetime) ? kDanceCoinInterval : kCoinInterval);
  }

 private:
  const FrogRow* row_ = nullptr;
};

class FrogCoin : public rt::Instance {
 public:
  void OnCreate() override {
    row_ = &CoinOf(kind());
    MoveTowards(kCoinTargetX, kCoinTargetY, kCoinSpeed);
    xscale = yscale = row_->coin_scale;
  }

  // A coin sent up in a room without the collector (a frog carried into the settings) still pays,
  // once it is out of sight.
  void OnStep() override {
    if (y < kCoinLostY) Destroy();
  }

  // Pays its own kind's value whatever became of its frog; many coins at once ring once.
  void OnDestroy() override {
    gs.frogmoney += row_->coin_value;
    gs.asmrmoney = world().audio().IsPlaying("money") ? 1 : 0;
    if (gs.asmrmoney == 0) Sfx(world(), "money");
  }

 private:
  const FrogRow* row_ = nullptr;
};

}  // namespace

void FrogTouchesMine(rt::Instance& frog, rt::Instance&) {
  rt::Random& r = frog.world().random();
  const double speed = Dancing(gs.dancetime) ? r.Real(kDanceFromMineMin, kDanceFromMineMax) : r.Real(kWalkMin, kWalkMax);
  frog.MoveTowards(kEdgeX, kWalkY, speed);
}

void CoinTouchesBank(rt::Instance& coin, rt::Instance&) { coin.Destroy(); }

std::unique_ptr<rt::Instance> MakeFrog(int) { return std::make_unique<Frog>(); }
std::unique_ptr<rt::Instance> MakeFrogCoin(int) { return std::make_unique<FrogCoin>(); }

}  // namespace frog
