// Ore: the pieces the mine throws out, their value texts, the ground they bounce on, the mine notice.
#include "common/kinds.h"
#include "common/widgets.h"
#include "mining/mining_kinds.h"
#include "mining/mining_tables.h"
#include "state/dance.h"
#include "state/game_state.h"
#include "state/level_row.h"
#include "state/sound.h"

namespace frog {

namespace {

using namespace mining;

const OreValue& OreValueNow() { return LevelRow(kOreValues, gs.upcoin); }

class Ore : public rt::Instance {
 public:
  void OnCreate() override {
    rt::Random& r = world().random();
    SetTimer(0, r.Real(kOreLifeMin, kOreLifeMax));
    gravity = kOreGravity;
    xscale = yscale = kOreScale;
    image_speed = 0;
    image_index = static_cast<double>(LevelRowIndex(gs.upcoin, kCoinLevels));
    const double tx = r.Real(kOreTargetLeft, kOreTargetRight);
    MoveTowards(tx, kOreTargetY, r.Real(kOreSpeedMin, kOreSpeedMax));
  }

  void OnStep() override { alpha -= kOreFade; }
  void OnTimer(int) override { Destroy(); }

  // Paid when the piece goes, at the coin level of that moment; a room change removes it unpaid.
  void OnDestroy() override {
    Sfx(world(), "mineral");
    gs.minemoney += OreValueNow().value;
    world().Create(kind::ob_minemoneytext, x, y);
  }
};

class OreText : public FloatingText {
 public:
  void OnCreate() override {
    FloatingText::OnCreate();
    if (world().Count(kind::ob_minemoneytext) > kMaxOreTexts) Remove();
  }

  void OnStep() override {
    FloatingText::OnStep();
    if (xx < kOreTextMinX) Remove();
  }

 protected:
  std::string Text() const override {
    return OreValueNow().text;
  }
  rt::Color TextColor() const override { return Dancing(gs.dancetime) ? rt::kWhite : rt::kYellow; }
};

// Its picture follows the mine level, so the ground changes with the mine.
class GroundBar : public rt::Instance {
 public:
  void OnCreate() override {
    image_speed = 0;
    image_index = static_cast<double>(LevelRowIndex(gs.mineindex, kMineLevels));
  }
};

}  // namespace

void OreTouchesGround(rt::Instance& ore, rt::Instance&) {
  rt::Random& r = ore.world().random();
  const double tx = r.Real(kPileLeft, kPileRight);
  const double ty = r.Real(kPileTop, kPileBottom);
  ore.MoveTowards(tx, ty, kPileSpeed);
}

std::unique_ptr<rt::Instance> MakeOre(int) { return std::make_unique<Ore>(); }
std::unique_ptr<rt::Instance> MakeOreText(int) { return std::make_unique<OreText>(); }
std::unique_ptr<rt::Instance> MakeGroundBar(int) { return std::make_unique<GroundBar>(); }
std::unique_ptr<rt::Instance> MakeMineUpNotice(int) { return std::make_unique<FadingNotice>(kNoticeFade); }

}  // namespace frog
