// The seven buy buttons and the three notices that answer them.
#include <memory>

#include "common/kinds.h"
#include "common/strip.h"
#include "common/widgets.h"
#include "runtime/check.h"
#include "state/game_state.h"
#include "state/level_row.h"
#include "state/sound.h"
#include "state/spend.h"
#include "store/store_kinds.h"
#include "store/store_tables.h"

namespace frog {

namespace {

struct NoticePlace {
  double x, y;
};
constexpr NoticePlace kBoughtAt{192, 0};
constexpr NoticePlace kNoMoneyAt{288, 0};
constexpr NoticePlace kGateAt{192, -32};

constexpr double kBoughtFade = 0.015;   // gone 67 frames after creation
constexpr double kNoMoneyFade = 0.02;   // gone after 50
constexpr double kGateFade = 0.015;     // a longer line to read: as long as the bought notice

class BuyButton : public StripMember<Button> {
 public:
  explicit BuyButton(int row) : up_(Upgrades()[static_cast<size_t>(row)]) {}

  void OnCreate() override {
    Button::OnCreate();
    if (Level() == up_.max_level()) {
      Remove();  // a sold-out upgrade has no button
      return;
    }
    TakeSlot(up_.button_dx, kButtonDy);
  }
  void OnPressOn() override {
    ShowPressed();
    if (!up_.buys_on_release) Buy();
  }
  void OnReleaseOn() override {
    if (up_.buys_on_release) Buy();
  }

 private:
  // The level as a row of the tables: a value no table knows (a damaged save) reads as the nearest.
  int Level() const { return static_cast<int>(LevelRowIndex(gs.*up_.level, static_cast<size_t>(up_.max_level()) + 1)); }

  bool GateCloses(int level) const {
    if (!up_.mine_gated) return false;
    for (const MineGate& gate : MineGates()) {
      if (gate.upcoin == level) return !rt::AtLeast(gs.mineindex, gate.mineindex);
    }
    return false;
  }

  void Buy() {
    const int level = Level();
    if (level == up_.max_level()) {
      Remove();  // sold out by an earlier touch: the button goes without a word
      return;
    }
    if (GateCloses(level)) {
      world().Create(kind::ob_mineupcoinupalarm, kGateAt.x, kGateAt.y);
      return;
    }
    const double price = up_.prices[static_cast<size_t>(level)];
    // One level of each upgrade asks for more than its price.
    const bool refused = level == up_.strict_level && !(gs.frogmoney > price + rt::kTolerance);
    if (refused || !Spend(gs.frogmoney, price)) {
      world().Create(kind::ob_moneyneedalarm, kNoMoneyAt.x, kNoMoneyAt.y);
      return;
    }
    gs.*up_.level = level + 1;
    Sfx(world(), "buy");
    world().Create(kind::ob_buyend, kBoughtAt.x, kBoughtAt.y);
  }

  const UpgradeDef& up_;
};

}  // namespace

std::unique_ptr<rt::Instance> MakeBuyButton(int row) {
  RT_CHECK(row >= 0 && row < static_cast<int>(Upgrades().size()), "kind list: upgrade row out of range");
  return std::make_unique<BuyButton>(row);
}

std::unique_ptr<rt::Instance> MakeBuyEnd(int) { return std::make_unique<FadingNotice>(kBoughtFade, "buy", gs.sound); }
std::unique_ptr<rt::Instance> MakeMoneyNeedAlarm(int) {
  return std::make_unique<FadingNotice>(kNoMoneyFade, "moneyalarm", gs.sound);
}
std::unique_ptr<rt::Instance> MakeMineGateAlarm(int) { return std::make_unique<FadingNotice>(kGateFade); }

}  // namespace frog
