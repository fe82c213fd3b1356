// The ranking card's play time `ob_googledraw`, its button `ob_rankgo` that posts and shows the
// leaderboard at the top level, and the notice `ob_rankalarm` below it.
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "common/kinds.h"
#include "common/strip.h"
#include "common/widgets.h"
#include "services/services.h"
#include "services/services_kinds.h"
#include "state/game_state.h"

namespace frog {

namespace {

constexpr double kTopLevel = 9;
constexpr double kRankGoDx = 103;
constexpr double kCountDx = 100, kCountDy = 210;
constexpr double kRankAlarmX = 274, kRankAlarmY = -22;
constexpr double kRankAlarmFade = 0.015;  // a little over two seconds

class RankDraw : public rt::Instance {
 public:
  void OnDraw(rt::Canvas& canvas) override {
    const std::optional<StripPlace> at = StripAnchor(world());
    if (!at) return;
    const std::string count = std::to_string(static_cast<long long>(std::floor(gs.heroachive)));
    canvas.Text("f_price", count, at->x + kCountDx, at->y + kCountDy, rt::kBlack);
  }
};

// A player who is not logged in presses once to log in and again to post.
class RankGo : public StripMember<> {
 public:
  void OnCreate() override { TakeSlot(kRankGoDx, kButtonDy); }
  void OnPressOn() override {
    if (!rt::Near(gs.uplevel, kTopLevel)) {
      world().Create(kind::ob_rankalarm, kRankAlarmX, kRankAlarmY);
      return;
    }
    LeaderboardService& board = ServicesOf(world()).leaderboard();
    if (board.LoginStatus()) {
      board.PostScore(BuildSettings().leaderboard_id, gs.heroachive);
      board.ShowLeaderboards();
    } else {
      board.Login();
    }
  }
};

}  // namespace

std::unique_ptr<rt::Instance> MakeRankDraw(int) { return std::make_unique<RankDraw>(); }
std::unique_ptr<rt::Instance> MakeRankGo(int) { return std::make_unique<RankGo>(); }
std::unique_ptr<rt::Instance> MakeRankAlarm(int) { return std::make_unique<FadingNotice>(kRankAlarmFade, "moneyalarm", gs.sound); }

}  // namespace frog
