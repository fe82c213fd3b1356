// Small shared behaviours of many kinds: effect sounds, buttons, fading notices, rising texts.
#pragma once

#include <string>

#include "runtime/instance.h"
#include "runtime/world.h"

namespace frog {

// Plays a sound effect once, only while effects are on (the player's `sound` setting is 0). The setting
// is the caller's to give, so this layer never reads the record; state/sound.h gives it for most callers.
void Sfx(rt::World& world, double sound, const char* name);

// A button shows frame 1 from a press on it until a touch is released anywhere.
// Subclasses act in OnPressOn (calling ShowPressed where their order of steps says).
class Button : public rt::Instance {
 public:
  void OnCreate() override { image_speed = 0; }
  void OnRelease() override { image_index = 0; }

 protected:
  void ShowPressed() { image_index = 1; }
};

// Draws a notice's picture at an opacity so that it reads cleanly over a banner: its plain plate (the
// picture's second frame) covers what lies beneath first, and the letters fade out over the plate before
// the plate itself fades.
void DrawNotice(rt::Canvas& canvas, const rt::World& world, rt::SpriteId sprite, double x, double y, double alpha);

// A notice that starts opaque, may play a sound, fades by `fade` a frame and removes itself once
// its opacity is below 0. `check_first` tests before fading (the notice lives one frame longer).
// "Below 0" is a plain comparison: 1 − 50 × 0.02 lands just under 0, and the notices' lifetimes count on it.
// A sounding notice is given the `sound` setting by its factory, which runs right before its creation.
class FadingNotice : public rt::Instance {
 public:
  explicit FadingNotice(double fade, bool check_first = false) : FadingNotice(fade, nullptr, 0, check_first) {}
  FadingNotice(double fade, const char* sound, double sound_setting, bool check_first = false)
      : fade_(fade), sound_(sound), sound_setting_(sound_setting), check_first_(check_first) {}
  void OnCreate() override;
  void OnStep() override;
  void OnDraw(rt::Canvas& canvas) override { DrawNotice(canvas, world(), sprite, x, y, alpha); }

 private:
  double fade_;
  const char* sound_;
  double sound_setting_;
  bool check_first_;
};

// A text that rises one pixel a frame from where it was made and removes itself once it has
// risen more than 30 pixels (31 frames). Subclasses give the text and colour.
class FloatingText : public rt::Instance {
 public:
  void OnCreate() override;
  void OnStep() override;
  void OnDraw(rt::Canvas& canvas) override;
  void DumpValues(rt::NamedValues& out) const override {
    out.insert(out.end(), {{"xx", xx}, {"yy", yy}, {"yyy", yyy}});
  }

 protected:
  virtual std::string Text() const = 0;
  virtual rt::Color TextColor() const { return rt::kBlack; }
  double xx = 0, yy = 0, yyy = 0;
};

}  // namespace frog
