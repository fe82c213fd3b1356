// The mine's health: its bar and text, the explosion and rebuild with the honour penalty, the two
// jewel buttons, and the penalty items that fly to the honour icon.
#include <cstdint>
#include <memory>
#include <string>

#include "common/kinds.h"
#include "common/widgets.h"
#include "mining/mine_health_tables.h"
#include "mining/mining_kinds.h"
#include "runtime/world.h"
#include "state/game_state.h"
#include "state/hero_levels.h"
#include "state/sound.h"
#include "state/spend.h"

namespace frog {

namespace {

using namespace mining;

std::string Whole(double v) { return std::to_string(static_cast<long long>(v)); }

class MineHealth : public rt::Instance {
 public:
  void OnCreate() override { healthmine = 0; }
  void OnStep() override {
    healthmine = gs.hpmine / MaxMineHealth() * 100;
    if (gs.honor <= 0) gs.honor = 0;
    if (gs.hpmine <= 0) Explode();
  }
  void OnDraw(rt::Canvas& canvas) override {
    canvas.HealthBar(kHealthBar, healthmine, rt::kBlack, kBarEmpty, kBarFull);
  }
  void DumpValues(rt::NamedValues& out) const override { out.emplace_back("healthmine", healthmine); }

  double healthmine = 0;

 private:
  // Rebuilt at once at full health; the honour loss may leave `honor` below 0 until the next frame.
  void Explode() {
    rt::World& w = world();
    if (const rt::Instance* mine = w.First(kind::ob_mine)) w.Create(kind::ob_minex, mine->x + kBlastDx, mine->y + kBlastDy);
    gs.hpmine = MaxMineHealth();
    const combat::HeroLevel& level = combat::LevelRow(gs.uplevel);
    gs.honor -= level.penalty_honor;
    for (int i = 0; i < level.penalty_items; ++i) {
      const double px = w.random().Real(0, kPenaltyAreaRight);
      const double py = w.random().Real(0, kPenaltyAreaBottom);
      w.Create(kind::ob_mineexplodepenalty, px, py);
    }
    w.Create(kind::ob_mineexplodeend, 0, 0);
    w.Create(kind::ob_minepenalty, kPenaltyNoticeX, kPenaltyNoticeY);
  }
};

class MineHealthText : public rt::Instance {
 public:
  void OnDraw(rt::Canvas& canvas) override {
    canvas.Text("f_score", Whole(MaxMineHealth()) + "/", kMaxTextX, kMaxTextY, rt::kBlack);
    canvas.Text("f_score", Whole(gs.hpmine), kHealthTextX, kHealthTextY, rt::kBlack);
  }
};

class MineHealthStep : public Button {
 public:
  void OnPressOn() override {
    ShowPressed();
    Sfx(world(), "button");
    if (!Spend(gs.jew, kStepPrice)) return;
    gs.minehpbarvar += 1;
    gs.hpmine += kMineHealthStep;
    world().Create(kind::ob_minehpupend, kStepNoticeX, kStepNoticeY);
    Sfx(world(), "s_jew");
  }
};

// Sold also at full health; then the cap brings the health back to the maximum, and lifts it there when
// it is one short, with or without jewels.
class MineRepair : public Button {
 public:
  void OnPressOn() override {
    ShowPressed();
    Sfx(world(), "button");
    const double max = MaxMineHealth();
    if (rt::AtMost(gs.hpmine, max) && Spend(gs.jew, kRepairPrice)) {
      gs.hpmine += kRepairHealth;
      world().Create(kind::ob_minehphealend, kRepairNoticeX, kRepairNoticeY);
      Sfx(world(), "s_jew");
    }
    if (rt::AtLeast(gs.hpmine + 1, max)) gs.hpmine = max;
  }
};

class PenaltyItem : public rt::Instance {
 public:
  void OnCreate() override { image_speed = 0; }
  void OnStep() override {
    if (const rt::Instance* battle = world().First(kind::ob_battle)) MoveTowards(battle->x, battle->y, kPenaltySpeed);
    angle += kPenaltySpin;
  }
};

// The blast at the mine plays its frames once.
class MineBlast : public rt::Instance {
 public:
  void OnCreate() override { image_speed = 0.5; }
  void OnStep() override {
    if (frame() >= frame_count() - 1) Remove();
  }
};

// The honour icon, where honour tokens and penalty items fly. While items arrive it turns, once a
// frame however many arrive in it.
class HonourIcon : public rt::Instance {
 public:
  void OnCreate() override { image_speed = 0; }
  void Turn() {
    if (turned_in_ == world().frame()) return;
    turned_in_ = world().frame();
    angle += kBattleSpin;
  }

 private:
  std::uint64_t turned_in_ = 0;
};

}  // namespace

void PenaltyReachesBattle(rt::Instance& item, rt::Instance& battle) {
  item.Remove();
  Sfx(item.world(), "hit");
  static_cast<HonourIcon&>(battle).Turn();
}

std::unique_ptr<rt::Instance> MakeHonourIcon(int) { return std::make_unique<HonourIcon>(); }
std::unique_ptr<rt::Instance> MakeMineHealth(int) { return std::make_unique<MineHealth>(); }
std::unique_ptr<rt::Instance> MakeMineHealthText(int) { return std::make_unique<MineHealthText>(); }
std::unique_ptr<rt::Instance> MakeMineHealthStep(int) { return std::make_unique<MineHealthStep>(); }
std::unique_ptr<rt::Instance> MakeMineRepair(int) { return std::make_unique<MineRepair>(); }
std::unique_ptr<rt::Instance> MakePenaltyItem(int) { return std::make_unique<PenaltyItem>(); }
std::unique_ptr<rt::Instance> MakeMineBlast(int) { return std::make_unique<MineBlast>(); }
std::unique_ptr<rt::Instance> MakeMineExplodedNotice(int) { return std::make_unique<FadingNotice>(0.02, "frogadd", gs.sound, true); }
std::unique_ptr<rt::Instance> MakePenaltyNotice(int) { return std::make_unique<FadingNotice>(0.015, "gameover", gs.sound, true); }
std::unique_ptr<rt::Instance> MakeMineNotice(int) { return std::make_unique<FadingNotice>(0.02, true); }

}  // namespace frog
