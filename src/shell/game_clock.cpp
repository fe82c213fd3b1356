// The main field's one-second clock on the mineral icon, and the frogs' income text it puts up.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "common/kinds.h"
#include "common/widgets.h"
#include "runtime/view.h"
#include "runtime/world.h"
#include "shell/shell_kinds.h"
#include "state/frog_rows.h"
#include "state/game_state.h"
#include "state/level_row.h"

namespace frog {

namespace {

constexpr double kSecond = rt::kFramesPerSecond;
// The frog-song count grows only below the cap of its level; at the last level it stops for good.
constexpr double kNoCounting = -1;
constexpr std::array<double, 7> kFrogSongCaps = {60, 300, 600, 1200, 1800, 3600, kNoCounting};
constexpr double kLastTimedLevel = 8;  // play time counts up to the hero's and the bosses' level 8
constexpr int kSleepItemsThatSilence = 5;
constexpr double kTextLeft = 10, kTextRight = 200, kTextTop = 380, kTextBottom = 420;

// The sleeping frogs croak at every leaf drop. The croak is shorter than the time between drops and may
// begin after the clock in the frame of a tick, so "the croak is playing" alone would almost never hold
// at a tick: the frogs count as croaking from a croak's start until the next drop is due.
bool FrogsCroak(rt::World& w) {
  return w.audio().IsPlaying("frogcoak") || w.SoundStartedWithin("frogcoak", static_cast<std::uint64_t>(frogs::kLeafEvery));
}

class GameClock : public rt::Instance {
 public:
  void OnCreate() override { SetTimer(0, kSecond); }

  void OnTimer(int) override {
    rt::World& w = world();
    const double cap = LevelRow(kFrogSongCaps, gs.frogsinglevel);
    if (cap != kNoCounting && FrogsCroak(w) && gs.frogsing < cap - rt::kTolerance) gs.frogsing += 1;
    if (rt::AtMost(gs.uplevel, kLastTimedLevel) && rt::AtMost(gs.levelupboss, kLastTimedLevel)) gs.heroachive += 1;
    SetTimer(0, kSecond);
    if (w.Count(kind::ob_frogsleep) < kSleepItemsThatSilence) {
      const double tx = w.random().Real(kTextLeft, kTextRight);
      const double ty = w.random().Real(kTextTop, kTextBottom);
      w.Create(kind::ob_frogmoneytext, tx, ty);
    }
    // A wave held still by the relaxation overlay is still there: it is not made a second time.
    if (rt::Near(gs.manying, 1) && w.CountLiving(kind::ob_manychoicesys) == 0) w.Create(kind::ob_manychoicesys, 0, 0);
    if (w.Count(kind::ob_manychoicesys) > 1) w.DestroyAll(kind::ob_manychoicesys);
  }
};

// What the frogs on the field earn, counted again at every drawing.
class IncomeText : public rt::Instance {
 public:
  // The text rises over the tree and the pond: a plate under it, light under the black text and ink
  // under the yellow one of a dance party, as wide as the text (f_score: 14 px a digit, 20 for 원).
  void DrawPlate(rt::Canvas& canvas, const std::string& text, rt::Color colour) {
    if (plate_ == rt::kNoSprite) plate_ = world().FindSprite("spr_incomeplate");
    if (plate_ == rt::kNoSprite) return;
    const rt::SpriteInfo& info = world().assets().sprite(plate_);
    const double digits = static_cast<double>(text.size()) - 3;  // 원 is three bytes
    const double w = digits * 13.7 + 20 + 2 * kPlatePad;
    rt::SpriteCmd cmd;
    cmd.sprite = plate_;
    cmd.x = x - kPlatePad;
    cmd.y = yy - 2;
    cmd.xscale = w / info.width;
    cmd.yscale = kPlateH / info.height;
    if (colour == rt::kYellow) cmd.tint = rt::Color{60, 50, 40};
    canvas.Sprite(cmd);
  }

  void OnCreate() override { yy = yyy = y; }
  void OnStep() override {
    yy -= 1;
    if (yyy - yy > 30) Destroy();
  }
  void OnDraw(rt::Canvas& canvas) override {
    ha = 0;
    for (const frogs::FrogRow& row : frogs::kFrogs) ha += world().Count(row.frog) * row.income_rate;
    const rt::Color colour = rt::Near(gs.dancetime, 1) ? rt::kYellow : rt::kBlack;
    const std::string text = std::to_string(static_cast<long long>(ha)) + "원";
    DrawPlate(canvas, text, colour);
    canvas.Text("f_score", text, x, yy, colour);
  }

  void DumpValues(rt::NamedValues& out) const override {
    out.insert(out.end(), {{"yy", yy}, {"yyy", yyy}, {"ha", ha}});
  }

  double yy = 0, yyy = 0, ha = 0;

 private:
  static constexpr double kPlatePad = 7, kPlateH = 28;
  rt::SpriteId plate_ = rt::kNoSprite;
};

}  // namespace

std::unique_ptr<rt::Instance> MakeGameClock(int) { return std::make_unique<GameClock>(); }
std::unique_ptr<rt::Instance> MakeIncomeText(int) { return std::make_unique<IncomeText>(); }

}  // namespace frog
