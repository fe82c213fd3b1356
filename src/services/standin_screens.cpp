// The desktop stand-ins' own screens: the house banner, the interstitial card, the rewarded video with
// its countdown and close button, and the leaderboard. The three screens are modal: they alone get touches.
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "common/kinds.h"
#include "services/desktop_services.h"
#include "runtime/view.h"
#include "services/services_kinds.h"

namespace frog {

namespace {

constexpr rt::Color kInk{43, 33, 24};
constexpr rt::Color kFrog{92, 191, 58};
constexpr rt::Color kFrogDark{46, 125, 50};
constexpr rt::Color kGold{255, 201, 60};
constexpr rt::Color kCream{255, 246, 224};
constexpr rt::Color kSky{143, 211, 244};
constexpr double kVeil = 0.6;
constexpr double kScreenW = rt::kViewWidth, kScreenH = rt::kViewHeight;

// The picture when the art has it; a plain plate in the house colours otherwise.
void Plate(rt::Canvas& canvas, const rt::Instance& self, const rt::Rect& r, rt::Color fill) {
  if (self.sprite != rt::kNoSprite) {
    rt::SpriteCmd cmd = self.SpriteCommand();
    cmd.x = r.left;
    cmd.y = r.top;
    canvas.Sprite(cmd);
    return;
  }
  canvas.FillRect(r, fill);
  canvas.FrameRect(r, kInk);
}

// Over the whole window, the surround of another shape included.
void Veil(rt::Canvas& canvas) { canvas.FillWindow(kInk, kVeil); }

// The banner's own picture stands at the top edge, in the middle.
class HouseBanner : public rt::Instance {
 public:
  static constexpr double kW = 468, kH = 44;
  void OnCreate() override { image_speed = 0; }
  void OnDraw(rt::Canvas&) override {}
  void OnDrawScreen(rt::Canvas& canvas) override {
    const double left = x + (kScreenW - kW) / 2;
    Plate(canvas, *this, {left, y, left + kW, y + kH}, kCream);
    if (sprite != rt::kNoSprite) return;
    canvas.Text("f_number", "광고", left + 10, y + 12, kFrogDark);
    canvas.Text("f_price", "개구리 광산 · 오늘도 광산에서 반짝반짝!", left + 64, y + 11, kInk);
  }
};

// A modal screen closed by a tap once it has stood for a moment, so a tap meant for the game
// does not close it unseen.
class ModalScreen : public rt::Instance {
 public:
  void OnCreate() override { image_speed = 0; }
  void OnStep() override { ++shown_; }
  void OnPress() override {
    if (shown_ >= kSettleFrames) Remove();
  }
  void OnDraw(rt::Canvas&) override {}

 protected:
  static constexpr int kSettleFrames = 10;
  int shown_ = 0;
};

class InterstitialCard : public ModalScreen {
 public:
  void OnDrawScreen(rt::Canvas& canvas) override {
    Veil(canvas);
    const rt::Rect card{240, 80, 720, 460};
    Plate(canvas, *this, card, kCream);
    if (sprite == rt::kNoSprite) {
      canvas.FillRect({card.left + 24, card.top + 70, card.right - 24, card.top + 250}, kSky);
      canvas.Text("f_manychoice", "연못 소식", card.left + 28, card.top + 22, kFrogDark);
      canvas.Text("f_price", "새 개구리들이 광산에서 기다려요!", card.left + 60, card.top + 150, kInk);
    }
    canvas.Text("f_number", "광고 · 화면을 누르면 닫혀요", card.left + 130, card.bottom - 44, kInk);
  }
};

class RewardVideo : public ModalScreen {
 public:
  static constexpr int kVideoFrames = 5 * rt::kFramesPerSecond;  // five seconds to the reward
  static constexpr rt::Rect kClose{820, 28, 932, 72};
  void OnStep() override {
    ModalScreen::OnStep();
    if (shown_ == kVideoFrames) {
      // The reward is granted once, when the countdown ends; closing earlier pays nothing.
      world().PostAnswer(AdsAnswer("rewardedvideo_watched", 0, BuildSettings().standin_reward));
    }
  }
  void OnPress() override {
    if (!kClose.Contains(world().pointer_x(), world().pointer_y())) return;
    world().PostAnswer(AdsAnswer("rewardedvideo_adclosed"));
    Remove();
  }
  void OnDrawScreen(rt::Canvas& canvas) override {
    canvas.FillWindow(kFrogDark);
    Plate(canvas, *this, {120, 90, 840, 450}, kSky);
    if (sprite == rt::kNoSprite) {
      // A frog hopping across the "video", one hop a second.
      const double t = static_cast<double>(shown_ % rt::kFramesPerSecond) / rt::kFramesPerSecond;
      const double fx = 160 + (shown_ % kVideoFrames) * 4.0, fy = 380 - std::sin(t * M_PI) * 120;
      canvas.FillRect({fx, fy, fx + 60, fy + 44}, kFrog);
      canvas.FrameRect({fx, fy, fx + 60, fy + 44}, kInk);
    }
    const int left = (kVideoFrames - std::min(shown_, kVideoFrames) + 29) / 30;
    const std::string line = left > 0 ? "보상까지 " + std::to_string(left) + "초" : "보석 " +
        std::to_string(static_cast<int>(BuildSettings().standin_reward)) + "개를 받았어요!";
    canvas.Text("f_manychoice", line, 360, 470, left > 0 ? kCream : kGold);
    const double done = 100.0 * std::min(shown_, kVideoFrames) / kVideoFrames;
    canvas.HealthBar({120, 456, 840, 466}, done, kInk, kGold, kGold, false);
    canvas.FillRect(kClose, kCream);
    canvas.FrameRect(kClose, kInk);
    canvas.Text("f_price", "닫기", kClose.left + 34, kClose.top + 11, kInk);
    canvas.Text("f_number", "광고", 28, 40, kCream);
  }
};

std::string Date(double yyyymmdd) {
  const long long d = static_cast<long long>(yyyymmdd);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04lld.%02lld.%02lld", d / 10000, d / 100 % 100, d % 100);
  return buf;
}

class LeaderboardScreen : public ModalScreen {
 public:
  void OnCreate() override {
    ModalScreen::OnCreate();
    if (world().has_files()) board_ = ReadBoard(world().files());
  }
  void OnDrawScreen(rt::Canvas& canvas) override {
    Veil(canvas);
    const rt::Rect panel{220, 40, 740, 500};
    Plate(canvas, *this, panel, kCream);
    canvas.Text("f_manychoice", "명예의 전당", panel.left + 180, panel.top + 20, kFrogDark);
    canvas.Text("f_number", "최고 등급까지 걸린 시간 · 짧을수록 위", panel.left + 120, panel.top + 64, kInk);
    if (board_.empty()) canvas.Text("f_price", "아직 기록이 없어요", panel.left + 170, panel.top + 200, kInk);
    for (size_t i = 0; i < board_.size(); ++i) {
      const double row_y = panel.top + 100 + 32 * static_cast<double>(i);
      const rt::Color colour = i == 0 ? kFrogDark : kInk;
      canvas.Text("f_price", std::to_string(i + 1) + "위", panel.left + 60, row_y, colour);
      canvas.Text("f_price", std::to_string(static_cast<long long>(board_[i].seconds)) + "초", panel.left + 150, row_y,
                  colour);
      canvas.Text("f_price", Date(board_[i].date), panel.left + 330, row_y, colour);
    }
    canvas.Text("f_number", "화면을 누르면 닫혀요", panel.left + 176, panel.bottom - 36, kInk);
  }

 private:
  std::vector<BoardEntry> board_;
};

}  // namespace

std::unique_ptr<rt::Instance> MakeHouseBanner(int) { return std::make_unique<HouseBanner>(); }
std::unique_ptr<rt::Instance> MakeInterstitialCard(int) { return std::make_unique<InterstitialCard>(); }
std::unique_ptr<rt::Instance> MakeRewardVideo(int) { return std::make_unique<RewardVideo>(); }
std::unique_ptr<rt::Instance> MakeLeaderboardScreen(int) { return std::make_unique<LeaderboardScreen>(); }

}  // namespace frog
