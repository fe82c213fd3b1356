// The ten bosses at the mine, the boss choice that summons them, and what a kill pays.
#include <algorithm>
#include <memory>
#include <string>

#include "combat/choice.h"
#include "combat/combat_kinds.h"
#include "combat/enemy.h"
#include "combat/flying_token.h"
#include "combat/monster_tables.h"
#include "combat/wave_tables.h"
#include "common/widgets.h"
#include "runtime/world.h"
#include "state/boss_tables.h"
#include "state/game_state.h"
#include "state/hero_levels.h"
#include "state/snapshot.h"
#include "state/sound.h"

namespace frog {

namespace {

using namespace combat;

constexpr double kNearnessStep = (kBossSpawnBottom - kBossSpawnTop) / 9;

class Boss : public Enemy {
 public:
  // Two bosses at the mine stand one behind the other: the one further down the meadow is nearer, so it
  // is drawn in front, in the ten depths between the field's and the ore's.
  void StandByNearness() {
    const int steps = static_cast<int>((y - kBossSpawnTop) / kNearnessStep);
    depth = kDepthField - std::clamp(steps, 0, kDepthField - kDepthOre - 1);
  }

  void OnCreate() override {
    row_ = &RowOf(kBosses, &BossRow::kind, kind());
    rt::World& w = world();
    walk_ = w.FindSprite(row_->walk_look);
    attack_ = w.FindSprite(row_->attack_look);
    hurt_ = w.FindSprite(row_->hurt_look);
    SetSprite(walk_);
    MoveTowards(kWalkTargetX, kWalkTargetY, row_->walk_speed);
    heading_ = direction();
    image_speed = row_->animation;
    StartHealth(row_->full_health);
    hihi = 0;
  }

  void OnStep() override {
    rt::World& w = world();
    StandByNearness();
    if (hspeed != 0 || vspeed != 0) heading_ = direction();
    if (w.Touches(*this, kind::ob_mine)) {
      hspeed = vspeed = 0;
      ShowLook(attack_);
      SetTimer(kBackToWalk, kBossRecover);
      at_mine_ = true;
    } else {
      at_mine_ = false;
    }
    // One strike on every pass through the attack: the frame stands for two game frames at half speed.
    const bool at_strike = sprite == attack_ && frame() == row_->attack_frame;
    if (at_strike && !struck_) gs.hpmine -= row_->mine_damage;
    struck_ = at_strike;
    UpdatePercent();
    if (Dead()) {
      w.Create(kind::ob_ex, x + row_->explosion_dx, y + row_->explosion_dy);
      Die();
      return;
    }
    if (sprite == walk_ && Burning()) {
      const Burn& burn = BurnNow();
      SetSpeed(burn.speed);
      health1 -= burn.loss;
    }
  }

  void OnTimer(int) override {
    hspeed = -kBossRecoverSpeed;
    ShowLook(walk_);
  }

  void HitByArrow() {
    world().Create(kind::ob_skillef, x, y);
    SetMotion(row_->hurt_speed, heading_);  // the way it was going, also when it stood at the mine
    ShowLook(hurt_);
    SetTimer(kHurt, kBossRecover);
    Hurt(ArrowDamageNow());
  }

  void DumpValues(rt::NamedValues& out) const override {
    Enemy::DumpValues(out);
    out.emplace_back("hihi", hihi);
  }

  double hihi = 0;

 private:
  static constexpr int kHurt = 0, kBackToWalk = 1;

  // At the mine the attack goes on under a moment of another look (an arrow's hurt look, the walking look
  // its timer puts up): back in the attack look it stands where it was, so the strikes keep their rhythm
  // of the attack's frames over its speed. A boss that comes to the mine starts its attack afresh.
  void ShowLook(rt::SpriteId look) {
    if (sprite == attack_ && look != attack_) attack_place_ = image_index;
    const bool resumes = look == attack_ && sprite != attack_ && at_mine_;
    SetSprite(look);
    if (resumes) image_index = attack_place_;
  }

  void Die() {
    rt::World& w = world();
    Sfx(w, "kill");
    w.Create(kind::ob_bosskillend, kBannerX, kBannerY);
    for (int i = 0; i < row_->honour_tokens; ++i) {
      const double tx = w.random().Real(0, kTokenAreaRight);
      const double ty = w.random().Real(0, kTokenAreaBottom);
      w.Create(kind::ob_boss_killhonor, tx, ty);
      if (row_->honour_frame == 1) {
        for (rt::Instance* token : w.List(kind::ob_boss_killhonor)) token->image_index = 1;
      }
    }
    const rt::SpriteId look = w.FindSprite(kTokenLooks[static_cast<size_t>(row_->mineral_look)].sprite);
    for (int i = 0; i < row_->mineral_tokens; ++i) {
      w.Create(kind::ob_bosskillmineral, x, y + hihi);
      hihi -= kTokenColumnStep;
      if (row_->mineral_look != TokenLook::kOne) {
        for (rt::Instance* token : w.List(kind::ob_bosskillmineral)) token->SetSprite(look);
      }
    }
    gs.levelupboss = row_->levelupboss;
    gs.killachive += row_->killachive;
    hihi = 0;
    w.Create(kind::ob_bosstext, x, y + kBossTextDy);
    Remove();
  }

  const BossRow* row_ = nullptr;
  rt::SpriteId walk_ = rt::kNoSprite, attack_ = rt::kNoSprite, hurt_ = rt::kNoSprite;
  bool struck_ = false;
  bool at_mine_ = false;       // touched the mine at its last step
  double attack_place_ = 0;    // the attack's image_index when another look took over
  double heading_ = 180;
};

// Two bosses of the hero's level and a start flash with each, as often as it is tapped.
class BossChoice : public Choice {
 public:
  void OnPressOn() override {
    if (Refused()) return;
    rt::World& w = world();
    // A level outside the table has no boss: like a wave at such a level, the summon brings nothing.
    if (const HeroLevel* level = ExactLevelRow(gs.uplevel)) {
      for (int i = 0; i < 2; ++i) {
        const double bx = w.random().Real(kBossSpawnLeft, kBossSpawnRight);
        const double by = w.random().Real(kBossSpawnTop, kBossSpawnBottom);
        w.Create(level->boss, bx, by);
        w.Create(kind::ob_startback, 0, 0);
      }
    }
    Linger();
    w.RemoveAll(kind::ob_manychoice);
  }
};

// A boss's token lives in a snapshot file as well, and the field's loader brings it back from there. So it
// pays only at its icon: one that flies out of a screen without its icon goes unpaid, to fly again on the
// field. And one that pays leaves the file at once, from where this frame's save put it (the savers run
// before the motion that took it to its icon), in case the field is left at the end of this frame.
class RewardToken : public FlyingToken {
 public:
  void OnStep() override {
    saved_x_ = x;
    saved_y_ = y;
    FlyingToken::OnStep();
  }

 protected:
  using FlyingToken::FlyingToken;
  void Lost() override { Remove(); }
  void Paid() { ForgetSaved(world(), kind(), saved_x_, saved_y_); }

 private:
  double saved_x_ = 0, saved_y_ = 0;
};

class HonourToken : public RewardToken {
 public:
  HonourToken() : RewardToken(kHonourIconX, kHonourIconY) {}
  void OnCreate() override {
    RewardToken::OnCreate();
    image_speed = 0;
  }
  void OnStep() override {
    angle += kTokenTurn;
    RewardToken::OnStep();
  }
  void OnDestroy() override {
    gs.honor += kHonourTokenWorth[frame() == 1 ? 1 : 0];
    Sfx(world(), "s_jew");
    Paid();
  }
};

class MineralToken : public RewardToken {
 public:
  MineralToken() : RewardToken(kMineralX, kMineralY) {}
  void OnCreate() override {
    RewardToken::OnCreate();
    image_speed = kCoinAnimation;
  }
  void OnDestroy() override {
    for (const TokenLookRow& look : kTokenLooks) {
      if (world().FindSprite(look.sprite) == sprite) gs.minemoney += look.worth;
    }
    Sfx(world(), "moneysave");
    Paid();
  }
};

class BossText : public FloatingText {
 public:
  // Gone at once, before the drawing of the frame that made it, like the coin text.
  void OnCreate() override {
    FloatingText::OnCreate();
    if (xx < kCoinTextMinX) Remove();
  }

 protected:
  std::string Text() const override { return LevelRow(gs.uplevel).boss_reward_text; }
};

}  // namespace

void ArrowHitsBoss(rt::Instance& boss, rt::Instance& arrow) {
  static_cast<Boss&>(boss).HitByArrow();
  arrow.Remove();
}

std::unique_ptr<rt::Instance> MakeBoss(int) { return std::make_unique<Boss>(); }
std::unique_ptr<rt::Instance> MakeBossChoice(int) { return std::make_unique<BossChoice>(); }
std::unique_ptr<rt::Instance> MakeHonourToken(int) { return std::make_unique<HonourToken>(); }
std::unique_ptr<rt::Instance> MakeMineralToken(int) { return std::make_unique<MineralToken>(); }
std::unique_ptr<rt::Instance> MakeBossText(int) { return std::make_unique<BossText>(); }
std::unique_ptr<rt::Instance> MakeBossKillBanner(int) { return std::make_unique<FadingNotice>(0.01, "s_jew", gs.sound, true); }

}  // namespace frog
