// Effect sounds, fading notices and rising texts shared by many kinds.
#include "common/widgets.h"

#include <algorithm>

namespace frog {

void Sfx(rt::World& world, double sound, const char* name) {
  if (sound == 0) world.PlaySound(name);
}

namespace {
// The letters are whole down to 0.7 and gone at 0.3; the plate is whole down to 0.3.
constexpr double kLettersGone = 0.3, kLettersWhole = 0.7;
}  // namespace

void DrawNotice(rt::Canvas& canvas, const rt::World& world, rt::SpriteId sprite, double x, double y, double alpha) {
  if (sprite == rt::kNoSprite || alpha <= 0) return;
  rt::SpriteCmd cmd;
  cmd.sprite = sprite;
  cmd.x = x;
  cmd.y = y;
  cmd.alpha = alpha;
  if (world.assets().sprite(sprite).frames.size() >= 2) {
    cmd.frame = 1;
    cmd.alpha = std::min(1.0, alpha / kLettersGone);
    canvas.Sprite(cmd);
    cmd.frame = 0;
    cmd.alpha = std::clamp((alpha - kLettersGone) / (kLettersWhole - kLettersGone), 0.0, 1.0);
  }
  if (cmd.alpha > 0) canvas.Sprite(cmd);
}

void FadingNotice::OnCreate() {
  image_speed = 0;
  alpha = 1;
  if (sound_) Sfx(world(), sound_setting_, sound_);
}

void FadingNotice::OnStep() {
  if (check_first_ && alpha < 0) {
    Remove();
    return;
  }
  alpha -= fade_;
  if (!check_first_ && alpha < 0) Remove();
}

void FloatingText::OnCreate() {
  xx = x;
  yy = yyy = y;
}

void FloatingText::OnStep() {
  yy -= 1;
  if (yyy - yy > 30) Remove();
}

void FloatingText::OnDraw(rt::Canvas& canvas) { canvas.Text("f_score", Text(), x, yy, TextColor()); }

}  // namespace frog
