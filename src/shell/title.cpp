// Launch and title: the logo that loads the progress, the start-up kind, the pulsing prompt and picture,
// the touch lock, the cover before the main field, and the greeting and music starter of later rooms.
#include <memory>

#include "common/kinds.h"
#include "common/room_ids.h"
#include "common/widgets.h"
#include "runtime/types.h"
#include "shell/shell_kinds.h"
#include "state/game_state.h"
#include "state/sound.h"

namespace frog {

namespace {

constexpr const char* kMusic = "sound1";

constexpr double kLogoFade = 0.01;
constexpr double kLogoGone = 0.25;  // below this the logo goes: in its 76th frame
constexpr double kPulseStep = 0.05;
constexpr double kPulseLow = 0.4;   // 1 → 0.4 → 1: a cycle of 24 frames
constexpr double kLockStep = 0.02;  // out and back in: 99 frames
constexpr double kCoverStep = 0.02;
constexpr double kStartDelay = 60;  // frames from the start touch to the main field
constexpr double kWelcomeShown = 90;
constexpr double kWelcomeFade = 0.02;
constexpr double kTitleScale = 1.5;

class Logo : public rt::Instance {
 public:
  void OnCreate() override {
    alpha = 1;
    world().Create(kind::ob_loadsys, 0, 0);
    Sfx(world(), "start");  // after the load, so a saved `sound` 1 keeps it silent
  }
  void OnStep() override {
    alpha -= kLogoFade;
    // The steps of 0.01 land a hair under 0.25 in the 75th frame; the tolerance keeps the 76.
    if (!rt::AtLeast(alpha, kLogoGone)) Destroy();
  }
  void OnDestroy() override {
    rt::World& w = world();
    w.Create(kind::ob_sys, 0, 0);
    // The advertising controller works in every room, so it is carried through room changes.
    w.Create(kind::o_control, 0, 0)->persistent = true;
    w.Create(kind::ob_startalarm, 227, 288);
    w.Create(kind::ob_growfrog, 94, 60);
    w.Create(kind::ob_frogback, 0, 0);
  }
};

class Startup : public rt::Instance {
 public:
  void OnCreate() override {
    world().platform().KeepScreenOn();
    if (gs.sound == 0) world().PlaySound(kMusic, true);
  }
};

// Fades to 0.4 and back to 1 by 0.05 a frame. Repeated steps miss 0.4 and 1 by a little, hence Near.
class Pulse : public rt::Instance {
 public:
  explicit Pulse(double scale) : scale_(scale) {}
  void OnCreate() override {
    image_speed = 0;
    alpha = 1;
    ima = 0;
    xscale = yscale = scale_;
  }
  void OnStep() override {
    if (rt::Near(alpha, 1)) ima = 0;
    if (rt::Near(alpha, kPulseLow)) ima = 1;
    if (ima == 1) alpha += kPulseStep;
    if (ima == 0) alpha -= kPulseStep;
  }

  int ima = 0;

 private:
  double scale_;
};

class StartPrompt : public Pulse {
 public:
  StartPrompt() : Pulse(1) {}
  void OnPress() override {
    // Once the cover exists the start has been accepted: later touches change nothing.
    if (world().Exists(kind::object180) || world().Exists(kind::ob_startalarmback)) return;
    SetTimer(0, kStartDelay);
    world().Create(kind::ob_startalarmback, 0, 0);
  }
  void OnTimer(int n) override {
    if (n != 0) return;
    Sfx(world(), "s_jew");
    world().GotoRoom(kRoomKorea);
  }
};

class StartCover : public rt::Instance {
 public:
  void OnCreate() override {
    image_speed = 0;
    alpha = 0;
  }
  void OnStep() override { alpha += kCoverStep; }
};

// Fades out, fades back in, and then lifts the title's touch lock.
class LockFade : public rt::Instance {
 public:
  void OnCreate() override {
    image_speed = 0;
    alpha = 1;
    ha = 0;
  }
  void OnStep() override {
    if (ha == 0 && rt::AtLeast(alpha, 0)) alpha -= kLockStep;
    if (rt::AtMost(alpha, 0)) ha = 1;
    if (ha == 1) alpha += kLockStep;
    if (rt::AtLeast(alpha, 1)) ha = 2;
    if (ha == 2) Destroy();
  }
  void OnDestroy() override { world().DestroyAll(kind::object180); }

  int ha = 0;
};

class Welcome : public rt::Instance {
 public:
  void OnCreate() override {
    image_speed = 0;
    alpha = 1;
    depth = kDepthNotice + 1;  // a banner: the notices made over it are drawn in front
    SetTimer(0, kWelcomeShown);
  }
  void OnTimer(int n) override {
    if (n == 0) {
      SetTimer(1, 1);
    } else if (n == 1) {
      alpha -= kWelcomeFade;
      if (rt::AtMost(alpha, 0)) {
        Destroy();
      } else {
        SetTimer(1, 1);
      }
    }
  }
  // It stands under the banner's bay, where the adventure choices open and the skill lesson speaks:
  // what the player asked for, or is being taught, goes in front, so the greeting steps aside unseen.
  void OnDraw(rt::Canvas& canvas) override {
    for (rt::KindId over : {kind::ob_manychoice, kind::ob_bosschoice, kind::ob_tutorial1, kind::ob_tutorialmanyboss,
                            kind::ob_tutorial4_5, kind::ob_tutorialinap6}) {
      if (world().Exists(over)) return;
    }
    DrawSelf(canvas);
  }
};

class MusicStart : public rt::Instance {
 public:
  void OnCreate() override { world().PlaySound(kMusic, true); }
};

}  // namespace

std::unique_ptr<rt::Instance> MakeLogo(int) { return std::make_unique<Logo>(); }
std::unique_ptr<rt::Instance> MakeStartup(int) { return std::make_unique<Startup>(); }
std::unique_ptr<rt::Instance> MakeStartPrompt(int) { return std::make_unique<StartPrompt>(); }
std::unique_ptr<rt::Instance> MakeTitlePicture(int) { return std::make_unique<Pulse>(kTitleScale); }
std::unique_ptr<rt::Instance> MakeStartCover(int) { return std::make_unique<StartCover>(); }
std::unique_ptr<rt::Instance> MakeLockFade(int) { return std::make_unique<LockFade>(); }
std::unique_ptr<rt::Instance> MakeWelcome(int) { return std::make_unique<Welcome>(); }
std::unique_ptr<rt::Instance> MakeMusicStart(int) { return std::make_unique<MusicStart>(); }

}  // namespace frog
