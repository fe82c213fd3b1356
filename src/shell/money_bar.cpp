// The currency bar: its panel and the five counters, rebuilt from the record every frame.
#include <iterator>
#include <memory>
#include <string>

#include "common/kinds.h"
#include "runtime/draw_list.h"
#include "shell/number_words.h"
#include "shell/shell_kinds.h"
#include "state/game_state.h"

namespace frog {

namespace {

constexpr double kCounterY = 502;

struct CounterPlate {
  double x;      // where the counter starts
  double right;  // where it must end
};

// Each counter starts at its place and may run to just inside the right end of its plate on the bar's
// picture; a wider one, which late-game values make, is drawn smaller.
constexpr CounterPlate kPlates[] = {
    {320, 540},  // minemoney, on the plate from 264 to 548
    {45, 248},   // frogmoney, 4 to 256
    {600, 726},  // honor, 556 to 734
    {768, 854},  // leaf, 742 to 862
    {896, 950},  // jew, 868 to 958
};

// The mineral and honour icons belong to the field, where coins and tokens fly to them (and the mineral
// icon keeps the clock); a bar in a room without them draws their pictures on its plates itself.
struct BarIcon {
  rt::KindId kind;
  const char* picture;
  double dx, dy;  // from the bar's top-left, where the field puts the icon
};
constexpr BarIcon kIcons[] = {
    {kind::ob_mineral, "spr_mineral", 280, 28},
    {kind::ob_battle, "spr_battle", 576, 35},
};

class MoneyBar : public rt::Instance {
 public:
  void OnCreate() override { panel_ = world().FindSprite("spr_moneybar"); }
  void OnDraw(rt::Canvas& canvas) override {
    if (panel_ != rt::kNoSprite) {
      rt::SpriteCmd cmd;
      cmd.sprite = panel_;
      cmd.x = x;
      cmd.y = y;
      canvas.Sprite(cmd);
    }
    for (const BarIcon& icon : kIcons) {
      if (world().Exists(icon.kind)) continue;
      rt::SpriteCmd cmd;
      cmd.sprite = world().FindSprite(icon.picture);
      if (cmd.sprite == rt::kNoSprite) continue;
      cmd.x = x + icon.dx;
      cmd.y = y + icon.dy;
      canvas.Sprite(cmd);
    }
    const std::string texts[] = {NumberWords(gs.minemoney, "개"), NumberWords(gs.frogmoney, "원"),
                                 PlainNumber(gs.honor) + "킬", PlainNumber(gs.leaf) + "개", PlainNumber(gs.jew) + "개"};
    static_assert(std::size(texts) == std::size(kPlates), "one plate per counter");
    for (size_t i = 0; i < std::size(kPlates); ++i) {
      canvas.FittedText("f_score", texts[i], kPlates[i].x, kCounterY, kPlates[i].right - kPlates[i].x, rt::kBlack);
    }
  }

 private:
  rt::SpriteId panel_ = rt::kNoSprite;
};

}  // namespace

std::unique_ptr<rt::Instance> MakeMoneyDraw(int) { return std::make_unique<MoneyBar>(); }

}  // namespace frog
