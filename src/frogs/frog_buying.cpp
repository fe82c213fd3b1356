// Buying frogs with mineral money and merging pairs up the ladder: the two buttons and their notices.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "common/widgets.h"
#include "frogs/frog_kinds.h"
#include "frogs/frog_tables.h"
#include "runtime/number_text.h"
#include "runtime/view.h"
#include "state/game_state.h"
#include "state/level_row.h"
#include "state/sound.h"
#include "state/spend.h"

namespace frog {

namespace {

using namespace frogs;

const FrogPrice& PriceNow() { return LevelRow(kFrogPrices, gs.mineindex); }

// One `frogadd` for every rung that holds a pair before any merging.
void PlayMergeSounds(rt::World& world) {
  for (int k = 0; k < kFrogKinds - 1; ++k) {
    if (world.Count(kFrogs[static_cast<size_t>(k)].frog) >= 2) Sfx(world, "frogadd");
  }
}

// At most one pair per rung, lowest rung first; the frog a merge makes already counts for the next
// rung, so one press can climb the whole ladder.
void MergeFrogs(rt::World& world, double notice_x, double notice_y) {
  rt::Random& r = world.random();
  for (int k = 0; k < kFrogKinds - 1; ++k) {
    const FrogRow& rung = kFrogs[static_cast<size_t>(k)];
    const FrogRow& next = kFrogs[static_cast<size_t>(k + 1)];
    if (world.Count(rung.frog) < 2) continue;
    world.Create(kind::ob_frogaddend, notice_x, notice_y);
    const std::vector<rt::Instance*> pair = world.List(rung.frog);
    const MergeScratch& scratch = kMergeScratch[static_cast<size_t>(k)];
    gs.*scratch.first = pair[0]->id();
    gs.*scratch.second = pair[1]->id();
    pair[0]->Destroy();
    pair[1]->Destroy();
    const double fx = r.Real(kMergeLeft, kMergeRight);
    const double fy = r.Real(kMergeTop, kMergeBottom);
    world.Create(next.frog, fx, fy);
    const rt::Instance* first = world.First(next.frog);
    world.Create(kind::ob_explodefrog, first->x, first->y);
    gs.frogaddachive += 1;
    gs.*scratch.first = rt::kNoInstance;
    gs.*scratch.second = rt::kNoInstance;
  }
}

class BuyFrog : public Button {
 public:
  void OnCreate() override {
    Button::OnCreate();
    gs.checkfrog = 0;
    gs.frogcheck = 0;
  }

  void OnPressOn() override {
    Sfx(world(), "button");
    ShowPressed();
    // The tutorial counts every fifth press, bought or not.
    if (world().Exists(kind::ob_tutorial1)) {
      if (gs.checkfrog < kTutorialPresses) gs.checkfrog += 1;
      if (rt::AtLeast(gs.checkfrog, kTutorialPresses)) {
        gs.checkfrog = 0;
        gs.frogcheck = 1;
      }
    }
    const FrogPrice& price = PriceNow();
    if (Spend(gs.minemoney, price.price)) {
      rt::Random& r = world().random();
      const double fx = r.Real(kBuyLeft, kBuyRight);
      const double fy = r.Real(kBuyTop, kBuyBottom);
      world().Create(kind::ob_frog, fx, fy);
      world().Create(kind::ob_frogbuyend, kBoughtNoticeX, kBoughtNoticeY);
    }
    PlayMergeSounds(world());
    MergeFrogs(world(), kBuyMergeNoticeX, kBuyMergeNoticeY);
  }
};

class FrogAdd : public Button {
 public:
  void OnPressOn() override {
    PlayMergeSounds(world());
    ShowPressed();
    MergeFrogs(world(), kAddMergeNoticeX, kAddMergeNoticeY);
  }
};

// A burst that plays its pictures once, fading as it goes, and then goes.
class ExplodeFrog : public rt::Instance {
 public:
  static constexpr int kLife = 15;

  void OnCreate() override { image_speed = 0; }

  void OnStep() override {
    ++age_;
    if (age_ >= kLife) {
      Remove();
      return;
    }
    image_index = std::min(frame_count() - 1, age_ * frame_count() / kLife);
    alpha = 1 - 0.5 * age_ / kLife;
  }

 private:
  int age_ = 0;
};

// A whole count prints without a fraction; anything else as the shortest exact form.
std::string CountText(double v) {
  char buf[32];
  if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 1e18) {
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, static_cast<long long>(v)).ptr);
  }
  return std::string(buf, rt::WriteShortest(buf, v));
}

// The dance-ticket count with its ticket, and the price of the next frog.
class DanceDraw : public rt::Instance {
 public:
  static constexpr double kTicketGap = 42;  // the ticket sits just left of its count
  static constexpr double kLabelGap = 4, kViewRight = rt::kViewWidth;

  void OnCreate() override { ticket_ = world().FindSprite("spr_danceticket"); }

  void OnDraw(rt::Canvas& canvas) override {
    if (ticket_ != rt::kNoSprite) {
      rt::SpriteCmd icon;
      icon.sprite = ticket_;
      icon.x = kTicketsX - kTicketGap;
      icon.y = kTicketsY - 8;
      canvas.Sprite(icon);
    }
    // The count stops short of the price beside it, the price at the edge of the view.
    canvas.FittedText("f_score", "x" + CountText(gs.danc), kTicketsX, kTicketsY, kPriceX - kLabelGap - kTicketsX,
                      rt::kBlack);
    canvas.FittedText("f_score", PriceNow().label, kPriceX, kPriceY, kViewRight - kLabelGap - kPriceX, rt::kBlack);
  }

 private:
  rt::SpriteId ticket_ = rt::kNoSprite;
};

}  // namespace

std::unique_ptr<rt::Instance> MakeBuyFrog(int) { return std::make_unique<BuyFrog>(); }
std::unique_ptr<rt::Instance> MakeFrogAdd(int) { return std::make_unique<FrogAdd>(); }
std::unique_ptr<rt::Instance> MakeFrogBuyEnd(int) { return std::make_unique<FadingNotice>(kNoticeFade, "s_jew", gs.sound, true); }
std::unique_ptr<rt::Instance> MakeFrogAddEnd(int) { return std::make_unique<FadingNotice>(kNoticeFade); }
std::unique_ptr<rt::Instance> MakeExplodeFrog(int) { return std::make_unique<ExplodeFrog>(); }
std::unique_ptr<rt::Instance> MakeDanceDraw(int) { return std::make_unique<DanceDraw>(); }

}  // namespace frog
