// The adventure button, its two choices, the running wave with its clock and spawns, and its notices.
#include <array>
#include <memory>
#include <string>

#include "combat/choice.h"
#include "combat/combat_kinds.h"
#include "combat/wave_tables.h"
#include "common/kinds.h"
#include "common/widgets.h"
#include "runtime/world.h"
#include "state/game_state.h"
#include "state/hero_levels.h"
#include "state/sound.h"

namespace frog {

namespace {

using namespace combat;

// The first tap shows both choices, the second closes them; using a choice does not count as a tap.
class Adventure : public Button {
 public:
  void OnCreate() override {
    Button::OnCreate();
    touch = 0;
  }
  void OnPressOn() override {
    ShowPressed();
    Sfx(world(), "button");
    rt::World& w = world();
    // Each choice is checked by itself, so a tap never stacks a second copy over one that is still
    // open.
    if (!w.Exists(kind::ob_manychoice)) w.Create(kind::ob_manychoice, kWaveChoiceX, kWaveChoiceY);
    if (!w.Exists(kind::ob_bosschoice)) w.Create(kind::ob_bosschoice, kBossChoiceX, kBossChoiceY);
    touch += 1;
    // The closing tap also passes the two checks above, so a choice that had already gone is made
    // and removed within the same press. Closing after creating is what leaves nothing behind.
    if (rt::Near(touch, 2)) {
      w.RemoveAll(kind::ob_manychoice);
      w.RemoveAll(kind::ob_bosschoice);
      touch = 0;
    }
  }
  void DumpValues(rt::NamedValues& out) const override { out.emplace_back("touch", touch); }

  double touch = 0;
};

class WaveChoice : public Choice {
 public:
  void OnPressOn() override {
    if (Refused()) return;
    Linger();
    rt::World& w = world();
    // With a wave already running, a press starts no second one and leaves its clock alone, though
    // the notice still appears.
    if (!w.Exists(kind::ob_manychoicesys)) {
      w.Create(kind::ob_manychoicesys, 0, 0);
      w.Create(kind::ob_startback, 0, 0);
    }
    w.RemoveAll(kind::ob_bosschoice);
    w.Create(kind::ob_manyingalarm, kNoticeX, kNoticeY);
  }
};

class Wave : public rt::Instance {
 public:
  void OnCreate() override {
    // Spawning and the clock run on separate timers, so the random gaps between spawns do not
    // disturb the countdown.
    SetTimer(kSpawnTimer, world().random().Real(kFirstSpawnMin, kFirstSpawnMax));
    SetTimer(kClockTimer, kSecond);
    gs.manying = 1;
  }

  void OnTimer(int n) override {
    if (n == kClockTimer) {
      // The remaining time lives in gs, not in this object, and OnCreate does not set it. A wave
      // therefore continues from whatever manysecond holds.
      gs.manysecond -= 1;
      if (rt::AtMost(gs.manysecond, 0)) {
        End();
        // The count is refilled at the end so that the next wave finds a full clock. Returning
        // here leaves the clock timer unarmed.
        gs.manysecond = kWaveSeconds;
        return;
      }
      SetTimer(kClockTimer, kSecond);
      return;
    }
    Spawn();
    // A new gap is drawn after every spawn, so the rhythm stays irregular.
    SetTimer(kSpawnTimer, world().random().Real(kSpawnMin, kSpawnMax));
  }

  // Destroyed by the game clock when two waves ever run at once: the wave ends all the same.
  void OnDestroy() override { Ended(); }

  void OnDraw(rt::Canvas& canvas) override {
    canvas.Text("f_manychoice", "남은시간", kClockX, kClockLabelY, rt::kWhite);
    canvas.Text("f_manychoice", "00:" + SecondsText(), kClockX, kClockY, rt::kWhite);
  }

 private:
  static constexpr int kSpawnTimer = 0, kClockTimer = 1;

  void Spawn() {
    const HeroLevel* level = ExactLevelRow(gs.uplevel);
    // A level outside the table spawns nothing, but the timers go on and the wave still ends on
    // time.
    if (!level) return;
    rt::World& w = world();
    // One spawn brings one monster for each filled slot of the level's row, each at its own random
    // place.
    for (rt::KindId k : level->monsters) {
      if (k == kind::kNone) continue;
      const double sx = w.random().Real(kSpawnLeft, kSpawnRight);
      const double sy = w.random().Real(kSpawnTop, kSpawnBottom);
      w.Create(k, sx, sy);
    }
  }

  // This is the clock's way out; being destroyed leads to Ended through OnDestroy instead. Either
  // way the notice appears and gs.manying drops to 0.
  void End() {
    Remove();
    Ended();
  }
  void Ended() {
    world().Create(kind::ob_manyingendalarm, kNoticeX, kNoticeY);
    gs.manying = 0;
  }

  // A plain whole number, without a leading zero: 59, 9.
  static std::string SecondsText() {
    const double s = gs.manysecond;
    // Whole values go through an integer because std::to_string on a double writes six decimals:
    // 59 would read 59.000000. A fractional value keeps them, so 58.5 shows as 58.500000.
    if (s == static_cast<double>(static_cast<long long>(s))) return std::to_string(static_cast<long long>(s));
    return std::to_string(s);
  }
};

class StartFlash : public rt::Instance {
 public:
  void OnCreate() override {
    image_speed = 0;
    Sfx(world(), "adventure");
  }
  void OnStep() override {
    alpha -= kStartFlashFade;
    // The tolerance removes the flash at an alpha of practically 0, where rounding could otherwise
    // keep it one step longer.
    if (rt::AtMost(alpha, 0)) Remove();
  }
};

class WaveOverNotice : public rt::Instance {
 public:
  void OnCreate() override {
    image_speed = 0;
    alpha = 1;
    Sfx(world(), "moneyalarm");
    gravity = kWaveOverGravity;
  }
  void OnStep() override {
    // The test comes before the fade, so the notice goes on the step after its alpha has dropped
    // below 0, and an alpha of exactly 0 gets one more step.
    if (alpha < 0) {
      Remove();
      return;
    }
    alpha -= kWaveOverFade;
  }
};

}  // namespace

std::unique_ptr<rt::Instance> MakeAdventure(int) { return std::make_unique<Adventure>(); }
std::unique_ptr<rt::Instance> MakeWaveChoice(int) { return std::make_unique<WaveChoice>(); }
std::unique_ptr<rt::Instance> MakeWave(int) { return std::make_unique<Wave>(); }
std::unique_ptr<rt::Instance> MakeStartFlash(int) { return std::make_unique<StartFlash>(); }
std::unique_ptr<rt::Instance> MakeWaveOverNotice(int) { return std::make_unique<WaveOverNotice>(); }

}  // namespace frog
