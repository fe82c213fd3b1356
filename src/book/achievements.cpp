// The seven achievement cards and their claims, the texts on them, the reward notice, and the
// achievement button with its badge.
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "book/achievement_tables.h"
#include "book/book_kinds.h"
#include "common/kinds.h"
#include "common/strip.h"
#include "common/widgets.h"
#include "runtime/world.h"
#include "state/game_state.h"
#include "state/level_row.h"
#include "state/room_moves.h"
#include "state/sound.h"

namespace frog {

namespace {

using namespace book;

// The tier a tiered card stands at, or -1 once every tier is claimed; a repeatable card is always at 0.
int TierOf(const AchievementRow& row) {
  if (!row.tier) return 0;
  const double t = gs.*row.tier;
  if (!std::isfinite(t) || t < -rt::kTolerance) return 0;
  const double whole = std::round(t);
  return whole >= row.tier_count ? -1 : static_cast<int>(whole);
}

double Value(const AchievementRow& row) { return row.counter ? gs.*row.counter : row.progress(); }

bool GoalMet(const AchievementRow& row) {
  const int tier = TierOf(row);
  if (tier < 0) return false;
  const double goal = row.tiers[static_cast<size_t>(tier)].goal;
  const double value = Value(row);
  return row.goal == Goal::kExactly ? rt::Near(value, goal) : rt::AtLeast(value, goal);
}

// The reward, the counter or tier change, the badge darkened, the sound and the notice.
void Claim(rt::World& w, const AchievementRow& row) {
  const int tier = TierOf(row);
  const Tier& t = row.tiers[static_cast<size_t>(tier)];
  gs.*t.reward.currency += t.reward.amount;
  if (row.goal == Goal::kSpend) gs.*row.counter -= t.goal;  // the excess is kept
  if (row.goal == Goal::kExactly) gs.*row.counter = 0;
  if (row.tier) gs.*row.tier += 1;
  gs.achivealarm = 0;
  Sfx(w, "s_jew");
  w.Create(kind::ob_achivegetalarm, kRewardNoticeX, kRewardNoticeY);
}

class AchievementCard : public StripMember<Button> {
 public:
  void OnCreate() override {
    row_ = &RowOf(kAchievements, &AchievementRow::kind, kind());
    Button::OnCreate();
    TakeSlot(row_->slot_dx, kCardDy);
  }
  void OnPressOn() override {
    Sfx(world(), "button");
    ShowPressed();
    if (GoalMet(*row_)) Claim(world(), *row_);
  }
  // A tiered card at its last tier fades instead, keeping its face.
  void OnRelease() override {
    if (TierOf(*row_) < 0) {
      alpha = kClearedOpacity;
      return;
    }
    Button::OnRelease();
  }

 private:
  const AchievementRow* row_ = nullptr;
};

class BookPlaceholder : public StripMember<Button> {
 public:
  void OnCreate() override {
    Button::OnCreate();
    TakeSlot(kind() == kind::ob_prepare333 ? kPrepare333Dx : kPrepare222Dx, kCardDy);
  }
  void OnPressOn() override {
    Sfx(world(), "button");
    ShowPressed();
  }
};

std::string WithCounter(const char* line, double counter) {
  std::string s = line;
  const auto at = s.find("{}");
  if (at != std::string::npos) s.replace(at, 2, std::to_string(static_cast<long long>(std::floor(counter))));
  return s;
}

class AchievementTexts : public rt::Instance {
 public:
  void OnDraw(rt::Canvas& canvas) override {
    rt::World& w = world();
    if (!w.Exists(kind::ob_killer)) return;  // only while the achievement page stands
    const std::optional<StripPlace> at = StripAnchor(w);
    if (!at) return;
    for (const AchievementRow& row : kAchievements) {
      const rt::Color colour = GoalMet(row) ? kRed : kTeal;
      const double x = at->x + row.text_x;
      const int tier = TierOf(row);
      if (tier < 0) {
        canvas.Text("f_price", kCleared, x, at->y + kLowerLineDy, colour);
        continue;
      }
      const Tier& t = row.tiers[static_cast<size_t>(tier)];
      canvas.Text("f_price", WithCounter(t.upper, Value(row)), x, at->y + kUpperLineDy, colour);
      canvas.Text("f_price", WithCounter(t.lower, Value(row)), x, at->y + kLowerLineDy, colour);
      if (row.own_counter_text) {
        canvas.Text("f_price", WithCounter("{}", Value(row)), at->x + FrogSongCounterX(tier), at->y + kLowerLineDy,
                    colour);
      }
    }
  }
};

// Follows the badge, then lights it while a reward (but for the kills) waits; it never darkens it.
class AchievementButton : public Button {
 public:
  void OnStep() override {
    image_index = rt::Near(gs.achivealarm, 1) ? 1 : 0;
    for (const AchievementRow& row : kAchievements) {
      if (row.lights_badge && GoalMet(row)) gs.achivealarm = 1;
    }
  }
  void OnPressOn() override { TakeRoomMove(world(), RoomMove::kAchivement); }
  void OnRelease() override {}  // its face is the badge
};

}  // namespace

std::unique_ptr<rt::Instance> MakeAchievementCard(int) { return std::make_unique<AchievementCard>(); }
std::unique_ptr<rt::Instance> MakeBookPlaceholder(int) { return std::make_unique<BookPlaceholder>(); }
std::unique_ptr<rt::Instance> MakeAchievementTexts(int) { return std::make_unique<AchievementTexts>(); }
std::unique_ptr<rt::Instance> MakeAchievementNotice(int) { return std::make_unique<FadingNotice>(0.01, "buy", gs.sound, true); }
std::unique_ptr<rt::Instance> MakeAchievementButton(int) { return std::make_unique<AchievementButton>(); }

}  // namespace frog
