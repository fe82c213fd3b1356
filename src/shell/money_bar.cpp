// The currency bar: its panel and the five counters, rebuilt from the record every frame.
#include <memory>

#include "runtime/draw_list.h"
#include "shell/number_words.h"
#include "shell/shell_kinds.h"
#include "state/game_state.h"

namespace frog {

namespace {

constexpr double kTextY = 502;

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
    canvas.Text("f_score", NumberWords(gs.minemoney, "개"), 320, kTextY, rt::kBlack);
    canvas.Text("f_score", NumberWords(gs.frogmoney, "원"), 45, kTextY, rt::kBlack);
    canvas.Text("f_score", PlainNumber(gs.honor) + "킬", 600, kTextY, rt::kBlack);
    canvas.Text("f_score", PlainNumber(gs.leaf) + "개", 768, kTextY, rt::kBlack);
    canvas.Text("f_score", PlainNumber(gs.jew) + "개", 896, kTextY, rt::kBlack);
  }

 private:
  rt::SpriteId panel_ = rt::kNoSprite;
};

}  // namespace

std::unique_ptr<rt::Instance> MakeMoneyDraw(int) { return std::make_unique<MoneyBar>(); }

}  // namespace frog
