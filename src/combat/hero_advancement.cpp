// The ghost that promotes the hero, the level-up show of rays and falling figures, and the rank banner.
#include <memory>
#include <string>

#include "combat/banner_tables.h"
#include "combat/combat_kinds.h"
#include "combat/damage_tables.h"
#include "common/kinds.h"
#include "common/widgets.h"
#include "runtime/number_text.h"
#include "runtime/world.h"
#include "state/game_state.h"
#include "state/hero_levels.h"
#include "state/level_row.h"
#include "state/snapshot_rows.h"
#include "state/sound.h"
#include "state/spend.h"

namespace frog {

namespace {

using namespace combat;

// A boss notice and an honour notice can be up together after one press, so the two have separate
// positions.
constexpr double kBossFirstX = 192, kBossFirstY = -18, kHonourFirstX = 192, kHonourFirstY = 45;
constexpr double kShowX = 480, kShowY = 236, kShowLength = 120;
constexpr double kLevelUpEndX = 256, kLevelUpEndY = 32;
// A ray made with yscale 5 lasts about 50 steps at this rate, and one made with 10 about 100.
constexpr double kRayWidth = 50, kRayShrink = 0.1;
constexpr int kRayFrames = 10;
constexpr double kFigureY = 224, kFigureStartScale = 0.1, kFigureGrowth = 0.1, kFigureGravity = 1;
// The two limits work in turn: a figure keeps its alpha until it is below y 490, then loses 0.1 a
// step. Starting from alpha 1, it goes on the eighth fading step, the first that leaves it under
// 0.3.
constexpr double kFigureFadeBelow = 490, kFigureFade = 0.1, kFigureGoneBelow = 0.3;

std::size_t LevelNow() { return LevelRowIndex(gs.uplevel, kLevelCount); }

// The ghost's four moods, 90 frames each in a ring; the first lasts 180 because it is set twice.
class Ghost : public rt::Instance {
 public:
  // gs.index is the mood itself, shared with BannerDraw::GhostLine, which picks the ghost's words
  // from it. Resetting it here keeps picture and words in step when a new ghost appears.
  void OnCreate() override {
    image_speed = 0;
    gs.index = 0;
    SetTimer(0, kGhostMoodTime);
  }
  // The timer number is also the mood it brings in. Timer 1 sets mood 1 and arms timer 2; timer 3
  // sets mood 3 and arms timer 0, which closes the ring.
  void OnTimer(int n) override {
    gs.index = n;
    SetTimer((n + 1) % 4, kGhostMoodTime);
  }
  void OnStep() override { image_index = gs.index; }

  // Only the current level's conditions count, and each notice shows at most once a touch.
  // A level outside the table (a damaged save's 10, -1 or 2.5) has no price and no next level: nothing.
  void OnPressOn() override {
    if (!ExactLevelRow(gs.uplevel)) return;
    const std::size_t k = LevelNow();
    // At the top level there is no row k + 1 to move to, so a press does nothing and costs
    // nothing.
    if (k == kTopLevel) return;
    rt::World& w = world();
    // The price comes from the row of the level being left, so it has to be read before gs.uplevel
    // changes.
    const double price = kHeroLevels[k].promotion_honor;
    // The boss counter must be past the current row: at k = 2 a levelupboss of 2 still refuses and
    // 3 passes. The tolerance stops a value a hair above 2 from counting as more.
    const bool boss_beaten = gs.levelupboss > static_cast<double>(k) + rt::kTolerance;
    if (!boss_beaten) w.Create(kind::ob_levelupbossalarm, kBossFirstX, kBossFirstY);
    if (!CanAfford(gs.honor, price)) {
      w.Create(kind::ob_leveluphonoralarm, kHonourFirstX, kHonourFirstY);
      return;
    }
    // This test waits until after the honour test so that a hero lacking both conditions gets both
    // notices from one press.
    if (!boss_beaten) return;
    // The level goes up before the show is created, because rays choose their figures from
    // LevelNow() and must find the new level there.
    gs.uplevel = static_cast<double>(k + 1);
    Spend(gs.honor, price);
    w.Create(kind::ob_levelupsys, kShowX, kShowY);
  }
};

class LevelUpShow : public rt::Instance {
 public:
  void OnCreate() override {
    SetTimer(0, kShowLength);
    Sfx(world(), "levelup");
  }
  // One ob_levelupef is made every step until timer 0 fires, which comes to about 120 over the
  // show.
  void OnStep() override { world().Create(kind::ob_levelupef, x, y); }
  void OnTimer(int) override {
    Remove();
    world().Create(kind::ob_levelupend, kLevelUpEndX, kLevelUpEndY);
  }
};

// One glowing ray, thinning away; it drops the figures of the level just reached.
class Ray : public rt::Instance {
 public:
  void OnCreate() override {
    rt::Random& r = world().random();
    xscale = kRayWidth;
    yscale = static_cast<double>(r.Int(5, 10));
    angle = static_cast<double>(r.Int(0, 360));
    image_speed = 0;
    image_index = static_cast<double>(r.Int(0, kRayFrames - 1));
    additive = true;
    // Row 0 is the starting level and no promotion leads to it, so a ray made there stays bare.
    if (LevelNow() == 0) return;
    for (const ShowFigure& f : kHeroLevels[LevelNow()].figures) {
      // Each ray drops the whole set again, every figure at a random x within its own range. Slots
      // holding kNone are unused and skipped.
      if (f.kind != kind::kNone) world().Create(f.kind, r.Real(f.left, f.right), kFigureY);
    }
  }
  void OnStep() override {
    yscale -= kRayShrink;
    // Repeated subtraction of 0.1 rarely lands on exactly 0, hence the comparison with tolerance.
    if (rt::AtMost(yscale, 0)) Remove();
  }
};

// The bosses and monsters of the new level fall, grow, land and fade.
class Figure : public rt::Instance {
 public:
  void OnCreate() override {
    xscale = yscale = kFigureStartScale;
    image_speed = 0.5;
    gravity = kFigureGravity;
  }
  void OnStep() override {
    // The test comes before the addition, so growth stops one step past full size: 0.1 reaches 1.0
    // after nine steps, passes once more and ends at 1.1.
    if (rt::AtMost(xscale, 1)) xscale += kFigureGrowth;
    if (rt::AtMost(yscale, 1)) yscale += kFigureGrowth;
    if (y > kFigureFadeBelow) alpha -= kFigureFade;
    if (alpha < kFigureGoneBelow) Remove();
  }
};

class Banner : public rt::Instance {
 public:
  // Page 0, the rank, shows first for one kPageTime. Timer 0 then brings in page 1.
  void OnCreate() override {
    if (rt::Near(gs.hhh, 1)) world().Create(kind::ob_tutorial1, 0, 0);
    gs.index2 = 0;
    image_speed = 0;
    SetTimer(0, kPageTime);
    // What the field carried in goes without a word: no rewards, no kills, `levelupboss` untouched.
    RemoveCarried(world(), {SnapshotPair::kEnemy, SnapshotPair::kFrog});
  }
  void OnTimer(int n) override {
    gs.index2 = n + 1;
    // The ring has kPages - 1 timers and timer n shows page n + 1, so the last page is followed by
    // page 1. The rank page therefore shows once for each banner created and does not come round
    // again.
    SetTimer((n + 1) % (kPages - 1), kPageTime);
  }
  void OnStep() override {
    // dancecheck is only ever raised here; the banner does not lower it when danc drops back.
    if (rt::AtLeast(gs.danc, 1)) gs.dancecheck = 1;
    image_index = gs.index2;
  }
};

std::string Strength(double damage) {
  char buf[32];
  char* end = rt::WriteShortest(buf, damage);
  // The text is built from the range buf to end, so it does not depend on a terminating zero in
  // the buffer.
  return "공격력" + std::string(buf, end);
}

class BannerDraw : public rt::Instance {
 public:
  // Both texts are worked out afresh at each drawing from gs, so an upgrade or promotion shows at
  // once, without waiting for the page to turn.
  void OnDraw(rt::Canvas& canvas) override {
    const PlacedText page = Page();
    canvas.Text("f_strange", page.text, page.x, kPageY, rt::kWhite);
    canvas.Text("f_strange", GhostLine(), kGhostLineX, kGhostLineY, rt::kWhite);
  }

 private:
  // Every page brings its own x, while y is kPageY for all of them.
  struct PlacedText {
    std::string text;
    double x;
  };
  static PlacedText Page() {
    // gs.index2 is set by Banner, which uses the same number as its picture, so the case order
    // here must match the order of the banner's frames. Page 0 falls to the default.
    switch (LevelRowIndex(gs.index2, kPages)) {
      case 1: return {Strength(ArrowDamageNow()), kPageTextX};
      case 2: return {Strength(StoneDamageNow()), kPageTextX};
      case 3: return {LevelRow(kFireTexts, gs.firedamage), kPageTextX};
      case 4: {
        const auto& stage = LevelRow(kMineStageTexts, gs.mineindex);
        return {stage.text, stage.x};
      }
      case 5: return {LevelRow(kOreYieldTexts, gs.upcoin), kOreYieldX};
      case 6: return {LevelRow(kAxeSpeedTexts, gs.axeindex), kAxeSpeedX};
      default: {
        const HeroLevel& level = LevelRow(gs.uplevel);
        return {level.rank_name, level.rank_x};
      }
    }
  }
  static std::string GhostLine() {
    const bool top = LevelNow() == kTopLevel;
    // Moods 0 and 2 share the default line: the current level's promotion line, or the greeting at
    // the top level. Only moods 1 and 3 have words of their own.
    switch (LevelRowIndex(gs.index, 4)) {
      case 1: return top ? kTopThinking : kLookingLine;
      case 3: return top ? kTopCheers : kTouchMeLine;
      default: return top ? kTopGreeting : LevelRow(gs.uplevel).promotion_line;
    }
  }
};

}  // namespace

// Landing clears the speed only. The figure's gravity stays set, and removal is left to the fade
// in Figure::OnStep.
void FigureLands(rt::Instance& figure, rt::Instance&) { figure.hspeed = figure.vspeed = 0; }

std::unique_ptr<rt::Instance> MakeGhost(int) { return std::make_unique<Ghost>(); }
std::unique_ptr<rt::Instance> MakeLevelUpShow(int) { return std::make_unique<LevelUpShow>(); }
std::unique_ptr<rt::Instance> MakeRay(int) { return std::make_unique<Ray>(); }
std::unique_ptr<rt::Instance> MakeFigure(int) { return std::make_unique<Figure>(); }
std::unique_ptr<rt::Instance> MakeLevelUpNotice(int) { return std::make_unique<FadingNotice>(0.015, true); }
std::unique_ptr<rt::Instance> MakeBanner(int) { return std::make_unique<Banner>(); }
std::unique_ptr<rt::Instance> MakeBannerDraw(int) { return std::make_unique<BannerDraw>(); }

}  // namespace frog
