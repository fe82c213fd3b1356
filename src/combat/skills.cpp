// The three skill buttons and what they throw: homing arrows, falling stones, spreading flames.
#include <array>
#include <memory>

#include "combat/combat_kinds.h"
#include "combat/skill_tables.h"
#include "common/kinds.h"
#include "common/widgets.h"
#include "runtime/world.h"
#include "state/game_state.h"
#include "state/hero_levels.h"
#include "state/level_row.h"
#include "state/sound.h"

namespace frog {

namespace {

using namespace combat;

const ArrowLook& ArrowLookNow() {
  // The level index is taken over all 20 levels first and then divided by 5, so the result is
  // always a row of the table when the index is within range.
  return LevelRow(kArrowLooks, LevelRowIndex(gs.uparrow, kLevelsPerArrowLook * kArrowLooks.size()) / kLevelsPerArrowLook);
}

class ArrowButton : public Button {
 public:
  void OnCreate() override {
    Button::OnCreate();
    // Button size is read only at creation, so a changed sizeskillbutton shows when the button is
    // next made.
    xscale = yscale = rt::Near(gs.sizeskillbutton, 1) ? kLargeButton : 1;
    SetSprite(ArrowLookNow().button);
    // skillcheck tells whether this button has been pressed since it was created.
    gs.skillcheck = 0;
  }
  void OnPressOn() override {
    Sfx(world(), "button");
    ShowPressed();
    rt::World& w = world();
    // uparrownumber picks the volley: 0 gives 3 arrows, 3 gives 6. There is no cooldown here, so
    // every press throws a full volley.
    const int n = LevelRow(kArrowsPerTap, gs.uparrownumber);
    for (int i = 0; i < n; ++i) {
      // The coordinates are drawn into locals because C++ leaves the order of evaluating call
      // arguments open. This fixes x before y and keeps the random sequence the same everywhere.
      const double ax = w.random().Real(kArrowLeft, kArrowRight);
      const double ay = w.random().Real(kArrowTop, kArrowBottom);
      w.Create(kind::ob_skill, ax, ay);
    }
    gs.skillcheck = 1;
  }
};

// Aims afresh every frame at the kind of the hero's level that matters most: the boss, then the second
// monster kind, then the first; the earliest of that kind. With none, it falls away.
class Arrow : public rt::Instance {
 public:
  void OnCreate() override {
    SetSprite(ArrowLookNow().arrow);
    xscale = yscale = kArrowScale;
    gravity = kArrowGravity;
    image_speed = kArrowAnimation;
  }
  void OnStep() override {
    std::array<rt::KindId, 3> kinds{};
    const int n = LevelKinds(LevelRow(gs.uplevel), kinds);
    // The target is looked up anew each step and never stored, so an enemy removed since the last
    // step cannot leave a dangling pointer.
    const rt::Instance* target = nullptr;
    for (int i = 0; i < n; ++i) {
      // Later kinds overwrite earlier ones, so the last kind present wins. The priority rests
      // entirely on the order in which LevelKinds fills the array.
      if (const rt::Instance* first = world().First(kinds[static_cast<size_t>(i)])) target = first;
    }
    if (target) {
      // Setting the whole velocity each step cancels whatever gravity has added. Once there is no
      // target this stops, and gravity pulls the arrow down past y 600.
      MoveTowards(target->x, target->y, kArrowSpeed);
      // The picture is turned only after the new heading is set; before it, the arrow would point
      // along last step's course.
      angle = direction();
    }
    if (y > kArrowGoneBelow) Remove();
  }
};

class ArrowFlash : public rt::Instance {
 public:
  void OnCreate() override {
    SetSprite(ArrowLookNow().flash);
    image_speed = 1;
  }
  void OnStep() override {
    if (frame() >= kFlashLastFrame) Remove();
  }
};

// A skill that cools down: its flag is kept in the progress file, and a button that finds it set puts up
// a fresh overlay, so the cooldown starts again from its beginning.
class CoolingButton : public Button {
 protected:
  // The flags are passed as member pointers so that both skills share this logic. The overlay must
  // clear the same flag that the button sets: StoneButton and MakeStoneCooldown both name
  // cooltime, FireButton and MakeFireCooldown cooltime2. With a mismatch the skill would never
  // become ready again.
  CoolingButton(double GameState::*flag, double GameState::*tutorial_flag, rt::KindId overlay)
      : flag_(flag), tutorial_flag_(tutorial_flag), overlay_(overlay) {}
  void OnCreate() override {
    Button::OnCreate();
    if (rt::Near(gs.*flag_, 1)) world().Create(overlay_, x, y);
    gs.*tutorial_flag_ = 0;
  }
  bool Ready() const { return rt::Near(gs.*flag_, 0); }
  // Flag and overlay go together, as the button itself never clears the flag.
  void StartCooling() {
    gs.*flag_ = 1;
    world().Create(overlay_, x, y);
  }
  void Tapped() { gs.*tutorial_flag_ = 1; }

 private:
  double GameState::*flag_;
  double GameState::*tutorial_flag_;
  rt::KindId overlay_;
};

class StoneButton : public CoolingButton {
 public:
  StoneButton() : CoolingButton(&GameState::cooltime, &GameState::stonecheck, kind::ob_cooltime) {}
  void OnPressOn() override {
    // While cooling, a press throws nothing and makes no sound, but it still reaches Tapped()
    // below and so counts for the tutorial flag.
    if (Ready()) {
      Sfx(world(), "button");
      ShowPressed();
      rt::World& w = world();
      for (int i = 0; i < kStonesPerTap; ++i) {
        const double sx = w.random().Real(kStoneLeft, kStoneRight);
        const double sy = w.random().Real(kStoneTop, kStoneBottom);
        w.Create(kind::ob_stone, sx, sy);
      }
      StartCooling();
    }
    Tapped();
  }
};

class FireButton : public CoolingButton {
 public:
  FireButton() : CoolingButton(&GameState::cooltime2, &GameState::firecheck, kind::ob_cooltime2) {}
  void OnPressOn() override {
    if (Ready()) {
      StartCooling();
      Sfx(world(), "button");
      ShowPressed();
      rt::World& w = world();
      // Each band gives one flame, six in all, at a random x within the band and a random height
      // above the ground.
      for (const FlameBand& band : kFlameBands) {
        const double fx = w.random().Real(band.left, band.right);
        const double fy = w.random().Real(kFlameTop, kFlameBottom);
        w.Create(kind::ob_skillfire, fx, fy);
      }
      Sfx(w, "fire");
    }
    Tapped();
  }
};

// The dial over a cooling button: when its animation reaches frame 10 the skill is ready again.
class Cooldown : public rt::Instance {
 public:
  Cooldown(double speed, double GameState::*flag) : speed_(speed), flag_(flag) {}
  void OnCreate() override { image_speed = speed_; }
  void OnStep() override {
    // The animation moves by fractions such as 0.07, so the test is for reaching the frame, not
    // for hitting it exactly.
    if (frame() >= kCooledFrame) {
      Remove();
      gs.*flag_ = 0;
    }
  }

 private:
  double speed_;
  double GameState::*flag_;
};

class Stone : public rt::Instance {
 public:
  void OnCreate() override {
    gravity = kStoneGravity;
    image_speed = 0;
    // jo is 0 while the stone falls and becomes 1 in StoneTouchesGround; fading waits for that.
    jo = 0;
  }
  void OnStep() override {
    if (rt::Near(jo, 1)) alpha -= kStoneFade;
    if (alpha < kStoneGoneBelow) Remove();
  }
  void DumpValues(rt::NamedValues& out) const override { out.emplace_back("jo", jo); }

  double jo = 0;
};

// The dust of a stone's hit: it shows for a moment and fades.
class StoneImpact : public rt::Instance {
 public:
  void OnCreate() override { image_speed = 0; }
  void OnStep() override {
    // From alpha 1 the dust lasts about 20 steps.
    alpha -= kImpactFade;
    if (alpha <= 0) Remove();
  }
};

class Flame : public rt::Instance {
 public:
  void OnCreate() override {
    SetTimer(kLife, kFlameLife);
    SetTimer(kFade, kFlameFadeEvery);
    image_speed = 1;
    // The aim point is far below the ground, so flames fall almost straight down, leaning slightly
    // towards x 600. From y -300 it takes about 38 frames to reach the landing height of 460.
    MoveTowards(kFlameTargetX, kFlameTargetY, kFlameSpeed);
    xscale = yscale = kFlameStartScale;
    // firesize holds the stage: 2 falling, 1 spreading on the ground, 0 fully grown.
    firesize = 2;
  }
  void OnStep() override {
    if (rt::Near(firesize, 2) && y > kFlameLandY) {
      hspeed = vspeed = 0;
      firesize = 1;
    }
    // This is tested after the landing check, so a flame starts growing on the very step it lands.
    // From 0.2 it reaches full scale in eight steps.
    if (rt::Near(firesize, 1)) {
      xscale += kFlameGrowth;
      yscale += kFlameGrowth;
      if (rt::AtLeast(yscale, 1)) firesize = 0;
    }
  }
  void OnTimer(int n) override {
    if (n == kLife) {
      Remove();
      // The return keeps a removed flame from fading and arming its fade timer again.
      return;
    }
    alpha -= kFlameFade;
    SetTimer(kFade, kFlameFadeEvery);
  }
  void DumpValues(rt::NamedValues& out) const override { out.emplace_back("firesize", firesize); }

  double firesize = 2;

 private:
  static constexpr int kLife = 0, kFade = 1;
};

}  // namespace

void StoneTouchesGround(rt::Instance& stone, rt::Instance&) {
  // The cast is unchecked, so only instances made by MakeStone may be passed as the first
  // argument.
  static_cast<Stone&>(stone).jo = 1;
  stone.hspeed = stone.vspeed = 0;
}

std::unique_ptr<rt::Instance> MakeArrowButton(int) { return std::make_unique<ArrowButton>(); }
std::unique_ptr<rt::Instance> MakeArrow(int) { return std::make_unique<Arrow>(); }
std::unique_ptr<rt::Instance> MakeArrowFlash(int) { return std::make_unique<ArrowFlash>(); }
std::unique_ptr<rt::Instance> MakeStoneButton(int) { return std::make_unique<StoneButton>(); }
std::unique_ptr<rt::Instance> MakeStone(int) { return std::make_unique<Stone>(); }
std::unique_ptr<rt::Instance> MakeStoneImpact(int) { return std::make_unique<StoneImpact>(); }
std::unique_ptr<rt::Instance> MakeStoneCooldown(int) {
  return std::make_unique<Cooldown>(kStoneCooling, &GameState::cooltime);
}
std::unique_ptr<rt::Instance> MakeFireButton(int) { return std::make_unique<FireButton>(); }
std::unique_ptr<rt::Instance> MakeFlame(int) { return std::make_unique<Flame>(); }
std::unique_ptr<rt::Instance> MakeFireCooldown(int) {
  return std::make_unique<Cooldown>(kFireCooling, &GameState::cooltime2);
}

}  // namespace frog
