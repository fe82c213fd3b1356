// The seven frogs, walking between the field's edge and the mine, and the coins they send up.
#include <cassert>
#include <cmath>

#include "common/widgets.h"
#include "frogs/frog_kinds.h"
#include "frogs/frog_tables.h"
#include "mining/dance.h"
#include "state/game_state.h"

namespace frog {

namespace {

using namespace frogs;

const FrogRow& Rung(int row) {
  assert(row >= 0 && row < kFrogKinds && "a frog or coin kind names a row outside the frog table");
  return kFrogs[static_cast<size_t>(row)];
}

class Frog : public rt::Instance {
 public:
  explicit Frog(int row) : row_(Rung(row)) {}

  void OnCreate() override {
    SetTimer(0, kCoinInterval);
    xscale = yscale = row_.scale;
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
    if (rt::Near(gs.frogmoneyalarm, 0)) world().Create(row_.coin, x, y);
    SetTimer(0, Dancing(gs.dancetime) ? kDanceCoinInterval : kCoinInterval);
  }

 private:
  const FrogRow& row_;
};

class FrogCoin : public rt::Instance {
 public:
  explicit FrogCoin(int row) : row_(Rung(row)) {}

  void OnCreate() override {
    MoveTowards(kCoinTargetX, kCoinTargetY, kCoinSpeed);
    xscale = yscale = row_.coin_scale;
  }

  // Pays its own kind's value whatever became of its frog; many coins at once ring once.
  void OnDestroy() override {
    gs.frogmoney += row_.coin_value;
    gs.asmrmoney = world().audio().IsPlaying("money") ? 1 : 0;
    if (gs.asmrmoney == 0) Sfx(world(), "money");
  }

 private:
  const FrogRow& row_;
};

}  // namespace

void FrogTouchesMine(rt::Instance& frog, rt::Instance&) {
  rt::Random& r = frog.world().random();
  const double speed = Dancing(gs.dancetime) ? r.Real(kDanceFromMineMin, kDanceFromMineMax) : r.Real(kWalkMin, kWalkMax);
  frog.MoveTowards(kEdgeX, kWalkY, speed);
}

void CoinTouchesBank(rt::Instance& coin, rt::Instance&) { coin.Destroy(); }

std::unique_ptr<rt::Instance> MakeFrog(int row) { return std::make_unique<Frog>(row); }
std::unique_ptr<rt::Instance> MakeFrogCoin(int row) { return std::make_unique<FrogCoin>(row); }

}  // namespace frog
