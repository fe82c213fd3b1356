// The sixteen monsters walking at the mine, and the coin, texts and explosion a kill leaves behind.
#include <memory>
#include <string>

#include "combat/combat_kinds.h"
#include "combat/enemy.h"
#include "combat/flying_token.h"
#include "combat/monster_tables.h"
#include "combat/skill_tables.h"
#include "common/widgets.h"
#include "runtime/world.h"
#include "state/game_state.h"
#include "state/sound.h"

namespace frog {

namespace combat {

void Enemy::OnDrawScreen(rt::Canvas& canvas) {
  // The bar is 60 pixels wide and 5 high: for an enemy at (400, 445) it spans x 370 to 430 and y
  // 385 to 390.
  const rt::Rect bar{x - kBarHalfWidth, y + kBarTop, x + kBarHalfWidth, y + kBarBottom};
  canvas.HealthBar(bar, healthd, rt::Color{40, 30, 24}, rt::Color{255, 0, 0}, rt::Color{0, 255, 0});
}

}  // namespace combat

namespace {

using namespace combat;

class Monster : public Enemy {
 public:
  void OnCreate() override {
    // One class serves all sixteen kinds, and the instance's own kind selects its row. This must
    // come first, since everything below and every later method reads row_.
    row_ = &RowOf(kMonsters, &MonsterRow::kind, kind());
    MoveTowards(kWalkTargetX, kWalkTargetY, row_->walk_speed);
    image_speed = row_->animation;
    StartHealth(row_->full_health);
  }

  void OnStep() override {
    // The percentage is taken before this step's burn, so the bar shows the health the step began
    // with. An ob_flyz hurt by 4 has 6 of 10 left and shows 60.
    UpdatePercent();
    // Hits only lower health1; death is noticed here, on the monster's next step. Exactly 0 is
    // still alive: 10 damage to a monster with 10 health leaves it walking.
    if (Dead()) {
      Die();
      return;
    }
    if (Burning()) {
      const Burn& burn = BurnNow();
      // Burning replaces the walking speed but keeps the heading towards the mine. A loss that
      // takes health below 0 kills on the following step, as the death test has already been
      // passed.
      SetSpeed(burn.speed);
      health1 -= burn.loss;
    }
  }

  // A monster that gets through leaves by Remove and not by Die, so it gives no honour, coin, text
  // or explosion.
  void ReachMine() {
    gs.hpmine -= row_->mine_damage;
    Remove();
  }

 private:
  void Die() {
    rt::World& w = world();
    gs.honor += row_->honour;
    // The honour text appears in a fixed strip of the screen, x 600 to 650, wherever the monster
    // fell.
    w.Create(row_->honour_text, w.random().Real(kHonourTextLeft, kHonourTextRight), kHonourTextY);
    Sfx(w, "manydie");
    gs.killachive += 1;
    w.Create(kind::ob_ex, x + kExplosionDx, y + kExplosionDy);
    // No money is paid at this point. The coin carries it and EnemyCoin::OnDestroy adds it when
    // the coin goes.
    w.Create(row_->coin, x, y + kCoinDy);
    w.Create(row_->coin_text, x + kCoinTextDx, y + kCoinTextDy);
    Remove();
  }

  const MonsterRow* row_ = nullptr;
};

class EnemyCoin : public FlyingToken {
 public:
  EnemyCoin() : FlyingToken(kMineralX, kMineralY) {}
  void OnCreate() override {
    // The same table is searched by its coin column here, so a coin finds the monster row that
    // pays for it.
    row_ = &RowOf(kMonsters, &MonsterRow::coin, kind());
    FlyingToken::OnCreate();
    image_speed = kCoinAnimation;
  }
  // Paying on destruction covers both ways a coin can end, meeting its icon or being lost off the
  // screen, and pays once for either.
  void OnDestroy() override {
    gs.minemoney += row_->coin_pays;
    Sfx(world(), "moneysave");
  }

 private:
  const MonsterRow* row_ = nullptr;
};

class CoinText : public FloatingText {
 public:
  void OnCreate() override {
    row_ = &RowOf(kMonsters, &MonsterRow::coin_text, kind());
    // The base has to run first, because the test below reads xx.
    FloatingText::OnCreate();
    // Gone at once: made in a frame's steps, it would get no step of its own before that frame's drawing.
    if (xx < kCoinTextMinX) Remove();
  }

 protected:
  std::string Text() const override { return row_->coin_words; }

 private:
  const MonsterRow* row_ = nullptr;
};

class HonourText : public FloatingText {
 public:
  void OnCreate() override {
    words_ = RowOf(kHonourTexts, &HonourTextRow::kind, kind()).words;
    FloatingText::OnCreate();
  }

 protected:
  std::string Text() const override { return words_; }

 private:
  const char* words_ = "";
};

class Explosion : public rt::Instance {
 public:
  void OnCreate() override { image_speed = kExplosionAnimation; }
  void OnStep() override {
    // At 0.3 picture frames a frame, picture 4 is reached after about 14 frames.
    if (frame() >= kExplosionLastFrame) Remove();
  }
};

}  // namespace

// The cast is unchecked, so this handler may only be registered for kinds made by MakeMonster. The
// hit handlers below cast to Enemy and need no more than that.
void MonsterReachesMine(rt::Instance& monster, rt::Instance&) { static_cast<Monster&>(monster).ReachMine(); }

void ArrowHitsMonster(rt::Instance& monster, rt::Instance& arrow) {
  static_cast<Enemy&>(monster).Hurt(ArrowDamageNow());
  monster.world().Create(kind::ob_skillef, monster.x + kFlashDx, monster.y);
  // Removing the arrow limits it to one hit; left in place it could strike again while still
  // overlapping.
  arrow.Remove();
}

void StoneHitsEnemy(rt::Instance& enemy, rt::Instance& stone) {
  static_cast<Enemy&>(enemy).Hurt(StoneDamageNow());
  enemy.world().Create(kind::ob_skill2ef, enemy.x + kImpactDx, enemy.y + kImpactDy);
  stone.Remove();
}

// Touching again changes nothing, since burning is just a tint. The flame is not used up and can
// set several enemies alight.
void FlameTouchesEnemy(rt::Instance& enemy, rt::Instance&) { static_cast<Enemy&>(enemy).SetBurning(); }

// This has to be Destroy, because the payment sits in the coin's OnDestroy.
void PaysAtItsIcon(rt::Instance& coin, rt::Instance&) { coin.Destroy(); }

std::unique_ptr<rt::Instance> MakeMonster(int) { return std::make_unique<Monster>(); }
std::unique_ptr<rt::Instance> MakeEnemyCoin(int) { return std::make_unique<EnemyCoin>(); }
std::unique_ptr<rt::Instance> MakeCoinText(int) { return std::make_unique<CoinText>(); }
std::unique_ptr<rt::Instance> MakeHonourText(int) { return std::make_unique<HonourText>(); }
std::unique_ptr<rt::Instance> MakeExplosion(int) { return std::make_unique<Explosion>(); }

}  // namespace frog
