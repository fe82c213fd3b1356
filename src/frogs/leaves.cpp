// Leaves and sleep items falling on the field, gathered by a finger or the broom; leaves become jewels.
#include <memory>

#include "common/kinds.h"
#include "common/widgets.h"
#include "frogs/care_tables.h"
#include "frogs/frog_kinds.h"
#include "runtime/world.h"
#include "state/game_state.h"
#include "state/sound.h"
#include "state/spend.h"

namespace frog {

namespace {

using namespace frogs;

void CountText(rt::World& w, rt::KindId text) {
  // Drawn in two statements so that x always comes first: as arguments of one call the order would
  // be the compiler's choice, and the same seed could place the text elsewhere.
  const double tx = w.random().Real(kCountTextLeft, kCountTextRight);
  const double ty = w.random().Real(kCountTextTop, kCountTextBottom);
  w.Create(text, tx, ty);
}

// Each timer is set again by its own branch of OnTimer, so leaves and sleep items fall at separate
// intervals.
class LeafDropper : public rt::Instance {
 public:
  void OnCreate() override {
    SetTimer(kLeaves, kFirstLeaves);
    SetTimer(kSleepItems, kFirstSleepItem);
  }
  void OnTimer(int n) override {
    rt::World& w = world();
    if (n == kLeaves) {
      for (int i = 0; i < kLeavesPerDrop; ++i) w.Create(kind::ob_leaf, w.random().Real(kLeafLeft, kLeafRight), 0);
      SetTimer(kLeaves, kLeafEvery);
      return;
    }
    // Counted before the drop, so this dropper can bring the field to one more than the constant.
    // A full field skips the drop but still sets the timer, so drops resume once items are
    // gathered.
    if (w.Count(kind::ob_frogsleep) <= kMostSleepItemsBeforeADrop) {
      w.Create(kind::ob_frogsleep, w.random().Real(kSleepLeft, kSleepRight), 0);
    }
    SetTimer(kSleepItems, kSleepItemEvery);
  }

 private:
  static constexpr int kLeaves = 0, kSleepItems = 1;
};

// What a finger sliding over it or the broom gathers.
class Gatherable : public rt::Instance {
 public:
  void OnHoldOn() override { Gather(); }
  void OnStep() override {
    if (world().TouchPassedOver(*this)) Gather();
  }
  // A held finger, a passing finger and the broom can all reach one item in the same frame, so an
  // override must return when the item is no longer active, or it would pay twice.
  virtual void Gather() = 0;
};

class Leaf : public Gatherable {
 public:
  void OnCreate() override {
    rt::World& w = world();
    // Gather raises this flag when the tutorial's leaves are complete; the next leaf to appear
    // lowers it again.
    gs.checkleaf = 0;
    SetTimer(0, kLeafFadeEvery);
    image_speed = 0;
    image_index = static_cast<double>(w.random().Int(0, kLeafLooks - 1));
    MoveTowards(kFallX, kFallY, w.random().Real(kLeafSpeedMin, kLeafSpeedMax));
    // A new leaf wakes the frogs once fewer than five sleep items are left; else they croak in their sleep.
    if (w.Count(kind::ob_frogsleep) >= kSleepItemsThatSilence) {
      Sfx(w, "frogcoak");
    } else {
      gs.frogmoneyalarm = 0;
    }
  }
  void OnTimer(int) override {
    alpha -= kLeafFade;
    // A leaf that fades out goes without paying; only Gather adds to gs.leaf.
    if (rt::AtMost(alpha, 0)) {
      Remove();
      return;
    }
    SetTimer(0, kLeafFadeEvery);
  }
  void Gather() override {
    if (!active()) return;
    rt::World& w = world();
    gs.leaf += kLeafWorth;
    Remove();
    CountText(w, kind::ob_leaftext);
    Sfx(w, "kill");
    if (w.Exists(kind::ob_tutorial1)) {
      // Counts single leaves, not their worth, and only while the tutorial is present. At
      // kTutorialLeaves the count returns to 0, so a further round can raise checkleaf again.
      if (gs.leafcheck < kTutorialLeaves) gs.leafcheck += 1;
      if (rt::AtLeast(gs.leafcheck, kTutorialLeaves)) {
        gs.leafcheck = 0;
        gs.checkleaf = 1;
      }
    }
  }
};

// Sets no timer, so unlike a leaf it does not fade and keeps counting towards the sleep limit
// until it is removed.
class SleepItem : public Gatherable {
 public:
  void OnCreate() override {
    rt::World& w = world();
    MoveTowards(kFallX, kFallY, w.random().Real(kSleepSpeedMin, kSleepSpeedMax));
    image_speed = kSleepAnimation;
    if (w.Count(kind::ob_frogsleep) >= kSleepItemsThatSilence) {
      // The frogs fall asleep now: said once, not again for every item that falls on sleeping frogs.
      if (!rt::Near(gs.frogmoneyalarm, 1)) w.Create(kind::ob_frogsleepalarm, kNoticeX, kNoticeY);
      // Set after the test above, which needs the old value; set earlier, the notice would never
      // appear.
      gs.frogmoneyalarm = 1;
      Sfx(w, "frogcoak");
    } else {
      gs.frogmoneyalarm = 0;
    }
  }
  void Gather() override {
    if (!active()) return;
    rt::World& w = world();
    // Goes into the same total as leaves, so sleep items also buy jewels. The sleep flag is left
    // alone here: the next leaf or sleep item to appear counts again and may clear it.
    gs.leaf += kSleepItemWorth;
    Remove();
    Sfx(w, "kill");
    gs.sugarpotatoachive += 1;
    CountText(w, kind::ob_frogsleeptext);
  }
};

class LeafExchange : public rt::Instance {
 public:
  void OnStep() override {
    // At most one jewel a step: leaves for three jewels become three jewels over three steps, and
    // any remainder stays in gs.leaf.
    if (!Spend(gs.leaf, kLeavesPerJewel)) return;
    rt::World& w = world();
    const double jx = w.random().Real(kJewelLeft, kJewelRight);
    const double jy = w.random().Real(kJewelTop, kJewelBottom);
    w.Create(kind::ob_jewjew, jx, jy);
  }
};

class BroomPrice : public Button {
 public:
  void OnCreate() override {
    Button::OnCreate();
    if (rt::Near(gs.broom, 1)) alpha = kSoldOutOpacity;
  }
  void OnPressOn() override {
    Sfx(world(), "button");
    // Ownership is tested first, so pressing again with the broom owned never reaches Spend and
    // costs nothing.
    if (rt::Near(gs.broom, 0) && Spend(gs.jew, kBroomPrice)) {
      gs.broom = 1;
      world().Create(kind::ob_buyend, kNoticeX, kNoticeY);
      Sfx(world(), "s_jew");
    }
    if (rt::Near(gs.broom, 1)) alpha = kSoldOutOpacity;
    ShowPressed();
  }
};

// Sweeps the ground line from one edge to the other and back, facing the way it goes.
class Broom : public rt::Instance {
 public:
  void OnCreate() override {
    MoveTowards(0, kBroomY, kBroomSpeed);
    image_speed = kBroomAnimation;
  }
  void OnStep() override {
    // The goal at 0 is a heading, not a stop: the broom has to run past it before this strict test
    // turns it round. Between the two turning points neither branch runs and it keeps its course.
    if (x < 0) {
      MoveTowards(kBroomRightGoal, kBroomY, kBroomSpeed);
      SetSprite("spr_broom2");
    }
    if (x > kBroomTurnRight) {
      MoveTowards(0, kBroomY, kBroomSpeed);
      SetSprite("spr_broom");
    }
  }
};

}  // namespace

// The cast is unchecked, so this handler may only be bound to kinds built from Gatherable, here
// Leaf and SleepItem.
void SweptByBroom(rt::Instance& item, rt::Instance&) { static_cast<Gatherable&>(item).Gather(); }
// Only the movement ends: a landed leaf goes on fading, and both kinds can still be gathered.
void LandsOnGround(rt::Instance& item, rt::Instance&) { item.hspeed = item.vspeed = 0; }

std::unique_ptr<rt::Instance> MakeLeafDropper(int) { return std::make_unique<LeafDropper>(); }
std::unique_ptr<rt::Instance> MakeLeaf(int) { return std::make_unique<Leaf>(); }
std::unique_ptr<rt::Instance> MakeSleepItem(int) { return std::make_unique<SleepItem>(); }
std::unique_ptr<rt::Instance> MakeSleepNotice(int) { return std::make_unique<FadingNotice>(kSleepNoticeFade); }
std::unique_ptr<rt::Instance> MakeLeafExchange(int) { return std::make_unique<LeafExchange>(); }
std::unique_ptr<rt::Instance> MakeBroomPrice(int) { return std::make_unique<BroomPrice>(); }
std::unique_ptr<rt::Instance> MakeBroom(int) { return std::make_unique<Broom>(); }

}  // namespace frog
