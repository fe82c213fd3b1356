// Dance tickets and the 900-frame party with its flickering lights; the relaxation overlay; the trade button.
#include <memory>

#include "common/kinds.h"
#include "common/widgets.h"
#include "frogs/care_tables.h"
#include "frogs/frog_kinds.h"
#include "runtime/world.h"
#include "state/game_state.h"
#include "state/hero_levels.h"
#include "state/level_row.h"
#include "state/room_moves.h"
#include "state/sound.h"
#include "state/spend.h"

namespace frog {

namespace {

using namespace frogs;

// Sells dance tickets for kTicketPrice (3) jewels each; gs.danc holds the stock that PartyButton
// spends one at a time.
class TicketPrice : public Button {
 public:
  void OnPressOn() override {
    ShowPressed();
    Sfx(world(), "button");
    // A refused payment ends here, after the pressed frame and the click but before the ticket,
    // the notice and the jewel sound.
    if (!Spend(gs.jew, kTicketPrice)) return;
    gs.danc += 1;
    world().Create(kind::ob_buyend, kNoticeX, kNoticeY);
    Sfx(world(), "s_jew");
  }
};

class PartyButton : public Button {
 public:
  // A release anywhere also clears a dance flag that outlived its party.
  void OnRelease() override {
    // The party must be absent: otherwise lifting the finger that has just started it would clear
    // dancetime at once.
    if (!world().Exists(kind::ob_bulbback) && rt::Near(gs.dancetime, 1)) gs.dancetime = 0;
    Button::OnRelease();
  }
  void OnPressOn() override {
    Sfx(world(), "button");
    ShowPressed();
    rt::World& w = world();
    // The running party is tested first, so a tap during one never reaches Spend and costs no
    // ticket.
    if (w.Exists(kind::ob_bulbback) || !Spend(gs.danc, 1)) return;
    gs.partyachive += 1;
    w.Create(kind::ob_bulbback, 0, 0);
    w.Create(kind::ob_dancecooltime, x, y);
  }
};

class Party : public rt::Instance {
 public:
  void OnCreate() override {
    rt::World& w = world();
    Sfx(w, "frogadd");
    alpha = kPartyOpacity;
    image_speed = 0;
    w.Create(kind::ob_bulb, w.random().Real(kFirstBulbLeft, kFirstBulbRight), 0);
    w.Create(kind::ob_bulb2, w.random().Real(kFirstBulb2Left, kFirstBulb2Right), 0);
    SetTimer(kFlicker, kFlickerEvery);
    SetTimer(kEnd, kPartyLength);
    // Frogs read this flag only when they turn or their coin timer fires, so each one takes up the
    // dance pace, and later drops it, at its own next turn or coin.
    gs.dancetime = 1;
  }
  void OnTimer(int n) override {
    rt::World& w = world();
    // The end returns before the flicker timer is set again, and takes both lights down with the
    // party.
    if (n == kEnd) {
      Remove();
      w.RemoveAll(kind::ob_bulb);
      w.RemoveAll(kind::ob_bulb2);
      gs.dancetime = 0;
      if (w.Exists(kind::ob_tutorial1)) gs.bulbcheck = 1;
      return;
    }
    // Normally one light of each kind stands, so every flicker replaces the pair: the two from
    // creation go at frame 10 and a new pair appears at fresh random x.
    if (w.Count(kind::ob_bulb) == 1 && w.Count(kind::ob_bulb2) == 1) {
      w.RemoveAll(kind::ob_bulb);
      w.RemoveAll(kind::ob_bulb2);
    }
    w.Create(kind::ob_bulb, w.random().Real(kBulbLeft, kBulbRight), 0);
    w.Create(kind::ob_bulb2, w.random().Real(kBulb2Left, kBulb2Right), 0);
    SetTimer(kFlicker, kFlickerEvery);
  }

 private:
  static constexpr int kFlicker = 0, kEnd = 1;
};

// A still light with no timer or step of its own; Party removes lights by kind.
class PartyLight : public rt::Instance {
 public:
  explicit PartyLight(double opacity) : opacity_(opacity) {}
  void OnCreate() override {
    image_speed = 0;
    alpha = opacity_;
  }

 private:
  double opacity_;
};

// The dial over the party button: one frame every 90 frames, gone at the eleventh.
class PartyDial : public rt::Instance {
 public:
  void OnCreate() override {
    image_speed = 0;
    SetTimer(0, kDialStep);
  }
  void OnTimer(int) override {
    image_index += 1;
    SetTimer(0, kDialStep);
  }
  void OnStep() override {
    // The index grows by 1 every 90 frames and reaches 11 at frame 990, which is 90 frames after a
    // 900-frame party has ended.
    if (image_index >= kDialGoneAt - rt::kTolerance) Remove();
  }
};

class RelaxButton : public rt::Instance {
 public:
  void OnCreate() override { image_speed = 0; }
  void OnPressOn() override {
    // One overlay at a time, so repeated taps do not suspend the same kinds twice.
    if (!world().Exists(kind::ob_asmr)) world().Create(kind::ob_asmr, 0, 0);
  }
};

// Holds the field's buttons and spawners still and every sound paused, until it is tapped.
class Relaxation : public rt::Instance {
 public:
  void OnCreate() override {
    image_speed = 0;
    for (rt::KindId k : kRelaxationStills) world().Suspend(k);
    world().audio().PauseAll();
  }
  void OnPressOn() override {
    rt::World& w = world();
    // Everything after Remove works through w and the shared table, not this instance. Resume must
    // walk the same list OnCreate suspended, or a kind would stay still.
    Remove();
    w.audio().ResumeAll();
    for (rt::KindId k : kRelaxationStills) w.Resume(k);
  }
};

// Lit while a promotion is within reach; on a field that starts with a bought broom it brings the broom out.
class TradeButton : public Button {
 public:
  void OnCreate() override {
    Button::OnCreate();
    // The Exists test keeps a second broom from joining one already on the field.
    if (rt::Near(gs.broom, 1) && !world().Exists(kind::ob_broom)) world().Create(kind::ob_broom, kBroomStartX, kBroomY);
  }
  void OnStep() override {
    const std::size_t level = LevelRowIndex(gs.uplevel, combat::kLevelCount);
    // The top row has no further promotion to test, so the frame stays as it was.
    if (level == combat::kTopLevel) return;
    const double price = combat::kHeroLevels[level].promotion_honor;
    // Both conditions must hold, and level counts from 0: on row 2 the light needs that row's
    // promotion_honor and a levelupboss of at least 3.
    image_index = rt::AtLeast(gs.honor, price) && rt::AtLeast(gs.levelupboss, static_cast<double>(level + 1)) ? 1 : 0;
  }
  void OnPressOn() override { TakeRoomMove(world(), RoomMove::kTrade); }
  void OnRelease() override {}  // its frame shows the light, not the press
};

}  // namespace

std::unique_ptr<rt::Instance> MakeTicketPrice(int) { return std::make_unique<TicketPrice>(); }
std::unique_ptr<rt::Instance> MakePartyButton(int) { return std::make_unique<PartyButton>(); }
std::unique_ptr<rt::Instance> MakeParty(int) { return std::make_unique<Party>(); }
// Lights get the same 0.6 opacity that Party gives itself.
std::unique_ptr<rt::Instance> MakePartyLight(int) { return std::make_unique<PartyLight>(kPartyOpacity); }
std::unique_ptr<rt::Instance> MakePartyDial(int) { return std::make_unique<PartyDial>(); }
std::unique_ptr<rt::Instance> MakeRelaxButton(int) { return std::make_unique<RelaxButton>(); }
std::unique_ptr<rt::Instance> MakeRelaxation(int) { return std::make_unique<Relaxation>(); }
std::unique_ptr<rt::Instance> MakeTradeButton(int) { return std::make_unique<TradeButton>(); }

}  // namespace frog
