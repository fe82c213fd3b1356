// The settings buttons: music pause and resume, sound effects off and on, and the arrow button's size.
#include <iterator>
#include <memory>

#include "common/widgets.h"
#include "runtime/world.h"
#include "shell/shell_kinds.h"
#include "state/game_state.h"
#include "state/sound.h"

namespace frog {

namespace {

constexpr const char* kMusic = "sound1";
constexpr double kPressedScale = 0.5;

// Frames of every settings button: 0 normal, 1 pressed, 2 the choice in effect now.
constexpr int kFrameNormal = 0, kFramePressed = 1, kFrameChosen = 2;

struct SettingRow {
  void (*act)(rt::World&);
  bool (*chosen)(rt::World&);  // lights the button whose choice is in effect
};

bool MusicOn(rt::World& w) { return w.audio().IsPlaying(kMusic); }

// A launch with effects off never started the music; a player who asks for music then gets it started,
// not only resumed.
void MusicOnAgain(rt::World& w) {
  if (w.audio().HasCopy(kMusic)) {
    w.audio().Resume(kMusic);
  } else {
    w.PlaySound(kMusic, true);
  }
}

constexpr SettingRow kSettings[] = {
    {[](rt::World& w) { w.audio().Pause(kMusic); }, [](rt::World& w) { return !MusicOn(w); }},   // ob_soundoff1
    {MusicOnAgain, [](rt::World& w) { return MusicOn(w); }},                                    // ob_soundon1
    {[](rt::World&) { gs.sound = 1; }, [](rt::World&) { return gs.sound != 0; }},                // ob_soundoff2
    {[](rt::World&) { gs.sound = 0; }, [](rt::World&) { return gs.sound == 0; }},                // ob_soundon2
    {[](rt::World&) { gs.sizeskillbutton = 1; }, [](rt::World&) { return gs.sizeskillbutton == 1; }},  // ob_setskillbutton
    {[](rt::World&) { gs.sizeskillbutton = 0; }, [](rt::World&) { return gs.sizeskillbutton != 1; }},  // ob_sizeskillbutton2
};
static_assert(std::size(kSettings) == kSettingButtonCount, "one row per settings button");

// Shows half its size from a press on it until a touch is released anywhere. The action comes first,
// so the click obeys the `sound` it leaves: never after effects off, always after effects on.
class SettingButton : public rt::Instance {
 public:
  explicit SettingButton(int row) : row_(kSettings[row]) {}
  void OnCreate() override {
    image_speed = 0;
    Show();
  }
  void OnPressOn() override {
    row_.act(world());
    pressed_ = true;
    Show();
    Sfx(world(), "button");
  }
  void OnRelease() override {
    pressed_ = false;
    Show();
  }
  void OnStep() override { Show(); }

 private:
  void Show() {
    xscale = yscale = pressed_ ? kPressedScale : 1;
    image_index = pressed_ ? kFramePressed : row_.chosen(world()) ? kFrameChosen : kFrameNormal;
  }

  SettingRow row_;
  bool pressed_ = false;
};

}  // namespace

std::unique_ptr<rt::Instance> MakeSettingButton(int row) { return std::make_unique<SettingButton>(row); }

}  // namespace frog
