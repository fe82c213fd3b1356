// The desktop stand-ins' own screens: the house banner, the interstitial card, the rewarded video with
// its countdown and close button, and the leaderboard. The three screens are modal: they alone get touches
// and the back key. Each full-screen picture is drawn whole at the view's corner; the game writes only
// what changes (the seconds left, the progress, the board's rows) on the plates the pictures keep for it.
#include <algorithm>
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
constexpr rt::Color kGold{255, 201, 60};
constexpr double kVeil = 0.6;
constexpr double kScreenW = rt::kViewWidth, kScreenH = rt::kViewHeight;

// A picture of its own at a place of its own (a close button on a screen).
void DrawPicture(rt::Canvas& canvas, rt::World& world, const char* name, double x, double y, int frame = 0) {
  rt::SpriteCmd cmd;
  cmd.sprite = world.FindSprite(name);
  if (cmd.sprite == rt::kNoSprite) return;
  cmd.frame = frame;
  cmd.x = x;
  cmd.y = y;
  canvas.Sprite(cmd);
}

// The screens' pictures veil the view themselves; in a window of another shape the same veil goes on
// beyond the view to the window's edges, so nothing of the game shows unveiled there.
constexpr rt::Color kScreenVeil{0x23, 0x30, 0x4F};
void VeilBeyondView(rt::Canvas& canvas, double alpha) {
  constexpr double kFar = 20000;  // past any window's edge, in room pixels
  canvas.SetSurround(true);
  canvas.FillRect({-kFar, -kFar, 0, kScreenH + kFar}, kScreenVeil, alpha);
  canvas.FillRect({kScreenW, -kFar, kScreenW + kFar, kScreenH + kFar}, kScreenVeil, alpha);
  canvas.FillRect({0, -kFar, kScreenW, 0}, kScreenVeil, alpha);
  canvas.FillRect({0, kScreenH, kScreenW, kScreenH + kFar}, kScreenVeil, alpha);
  canvas.SetSurround(false);
}

// The screen's own picture, whole, from the view's corner, its veil carried on past the view; a plain
// veil over the whole window when the art lacks it.
void DrawScreen(rt::Canvas& canvas, const rt::Instance& self, double picture_veil) {
  if (self.sprite == rt::kNoSprite) {
    canvas.FillWindow(kInk, kVeil);
    return;
  }
  VeilBeyondView(canvas, picture_veil);
  rt::SpriteCmd cmd = self.SpriteCommand();
  cmd.x = 0;
  cmd.y = 0;
  canvas.Sprite(cmd);
}

// The banner stands where the service was told to put it, moved right to the middle of the top edge, so
// its box is where it shows.
class HouseBanner : public rt::Instance {
 public:
  void OnCreate() override {
    image_speed = 0;
    const double w = sprite != rt::kNoSprite ? world().assets().sprite(sprite).width : 0;
    x += (kScreenW - w) / 2;
  }
  void OnDraw(rt::Canvas&) override {}
  void OnDrawScreen(rt::Canvas& canvas) override {
    if (sprite != rt::kNoSprite) canvas.Sprite(SpriteCommand());
  }
};

// A modal screen closed by a tap once it has stood for a moment, so a tap meant for the game
// does not close it unseen; the back key closes it at once.
class ModalScreen : public rt::Instance {
 public:
  void OnCreate() override { image_speed = 0; }
  void OnStep() override { ++shown_; }
  void OnPress() override {
    if (shown_ >= kSettleFrames) Close();
  }
  void OnBackKey() override { Close(); }
  void OnDraw(rt::Canvas&) override {}

 protected:
  virtual void Close() { Remove(); }
  static constexpr int kSettleFrames = 10;
  int shown_ = 0;
};

class InterstitialCard : public ModalScreen {
 public:
  static constexpr double kPictureVeil = 0.72;  // the opacity of the veil its picture draws over the view
  static constexpr double kCloseX = 752, kCloseY = 16;
  void OnDrawScreen(rt::Canvas& canvas) override {
    DrawScreen(canvas, *this, kPictureVeil);
    DrawPicture(canvas, world(), "spr_serviceclose", kCloseX, kCloseY);
  }
};

class RewardVideo : public ModalScreen {
 public:
  static constexpr double kPictureVeil = 0.8;  // the opacity of the veil its picture draws over the view
  static constexpr int kVideoFrames = 5 * rt::kFramesPerSecond;  // five seconds to the reward
  static constexpr int kFramesPerPicture = 8;                      // the video's four pictures, looped
  static constexpr int kEndCard = 4;
  static constexpr double kCloseX = 782, kCloseY = 0, kCloseW = 56, kCloseH = 61;
  // The seconds left, centred on the picture's cream plate at (212, 92): one f_manychoice digit is
  // 17 px wide and its ink is centred 14 px below the text's top.
  static constexpr double kCountX = 212 - 9, kCountY = 92 - 14;
  // The progress runs along the device's rim under the video's screen, clear of the caption on it.
  static constexpr rt::Rect kProgress{172, 399, 788, 406};

  void OnStep() override {
    ModalScreen::OnStep();
    image_index = shown_ >= kVideoFrames ? kEndCard : (shown_ / kFramesPerPicture) % kEndCard;
    if (shown_ == kVideoFrames) {
      // The reward is granted once, when the countdown ends; closing earlier pays nothing.
      world().PostAnswer(AdsAnswer("rewardedvideo_watched", 0, BuildSettings().standin_reward));
    }
  }
  void OnPress() override {
    if (OnClose()) Close();
  }
  void OnDrawScreen(rt::Canvas& canvas) override {
    DrawScreen(canvas, *this, kPictureVeil);
    if (shown_ < kVideoFrames) {
      const int left = (kVideoFrames - shown_ + rt::kFramesPerSecond - 1) / rt::kFramesPerSecond;
      canvas.Text("f_manychoice", std::to_string(left), kCountX, kCountY, kInk);
      const double done = 100.0 * shown_ / kVideoFrames;
      canvas.HealthBar(kProgress, done, kInk, kGold, kGold, false);
    }
    DrawPicture(canvas, world(), "spr_serviceclose", kCloseX, kCloseY, world().pointer_down() && OnClose() ? 1 : 0);
  }

 private:
  // The touch is on the close button: a press there closes, a finger held there shows it held.
  bool OnClose() const {
    const double px = world().pointer_x(), py = world().pointer_y();
    return px >= kCloseX && px < kCloseX + kCloseW && py >= kCloseY && py < kCloseY + kCloseH;
  }

  // Closed before the end, the video pays nothing: the service only says it was closed.
  void Close() override {
    world().PostAnswer(AdsAnswer("rewardedvideo_adclosed"));
    Remove();
  }
};

std::string Date(double yyyymmdd) {
  const long long d = static_cast<long long>(yyyymmdd);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04lld.%02lld.%02lld", d / 10000, d / 100 % 100, d % 100);
  return buf;
}

// A play time in the words a player reads: 1시간 2분 3초, 4분 5초, 6초.
std::string Duration(double seconds) {
  const long long s = static_cast<long long>(std::max(0.0, seconds));
  std::string out;
  if (s >= 3600) out += std::to_string(s / 3600) + "시간 ";
  if (s >= 60) out += std::to_string(s / 60 % 60) + "분 ";
  return out + std::to_string(s % 60) + "초";
}

class LeaderboardScreen : public ModalScreen {
 public:
  static constexpr double kPictureVeil = 0.7;  // the opacity of the veil its picture draws over the view
  // The picture's table: eight rows from y 108, 44 apart, each with a plate for the play time from x 262
  // and one for the date from x 538, where a 20 px text stands 6 px below the row's top.
  static constexpr int kRows = 8;
  static constexpr double kRowTop = 108, kRowStep = 44, kTextDy = 6;
  static constexpr double kTimeX = 262 + 14, kTimeRight = 522 - 8, kDateX = 538 + 14, kDateRight = 758 - 8;
  static constexpr double kCloseX = 744, kCloseY = 30;

  void OnCreate() override {
    ModalScreen::OnCreate();
    if (world().has_files()) board_ = ReadBoard(world().files());
  }
  void OnDrawScreen(rt::Canvas& canvas) override {
    DrawScreen(canvas, *this, kPictureVeil);
    if (board_.empty()) {
      canvas.FittedText("f_price", "아직 기록이 없어요", kTimeX, kRowTop + kTextDy, kTimeRight - kTimeX, kInk);
    }
    const size_t rows = std::min(board_.size(), static_cast<size_t>(kRows));
    for (size_t i = 0; i < rows; ++i) {
      const double y = kRowTop + kRowStep * static_cast<double>(i) + kTextDy;
      canvas.FittedText("f_price", Duration(board_[i].seconds), kTimeX, y, kTimeRight - kTimeX, kInk);
      canvas.FittedText("f_price", Date(board_[i].date), kDateX, y, kDateRight - kDateX, kInk);
    }
    DrawPicture(canvas, world(), "spr_serviceclose", kCloseX, kCloseY);
  }

 private:
  std::vector<BoardEntry> board_;
};

// The login's own note, as a phone's service shows one: that it is logging in, and then that it has (the
// game posts at the next press). It takes no touches: the page beneath stays usable.
class LoginNote : public rt::Instance {
 public:
  static constexpr int kDoneFrames = 3 * rt::kFramesPerSecond;
  void OnCreate() override {
    image_speed = 0;
    image_index = kLoggingIn;
    persistent = true;
  }
  void OnStep() override {
    if (frame() == kLoggedIn && ++shown_ >= kDoneFrames) Remove();
  }
  void OnDraw(rt::Canvas&) override {}
  void OnDrawScreen(rt::Canvas& canvas) override {
    if (sprite != rt::kNoSprite) canvas.Sprite(SpriteCommand());
  }
  static constexpr int kLoggingIn = 0, kLoggedIn = 1;

 private:
  int shown_ = 0;
};

}  // namespace

void ShowLoginDone(rt::World& world) {
  rt::Instance* note = world.First(kind::ob_standinlogin);
  if (!note) note = world.Create(kind::ob_standinlogin, kLoginNoteX, kLoginNoteY);
  note->image_index = LoginNote::kLoggedIn;
}

std::unique_ptr<rt::Instance> MakeLoginNote(int) { return std::make_unique<LoginNote>(); }
std::unique_ptr<rt::Instance> MakeHouseBanner(int) { return std::make_unique<HouseBanner>(); }
std::unique_ptr<rt::Instance> MakeInterstitialCard(int) { return std::make_unique<InterstitialCard>(); }
std::unique_ptr<rt::Instance> MakeRewardVideo(int) { return std::make_unique<RewardVideo>(); }
std::unique_ptr<rt::Instance> MakeLeaderboardScreen(int) { return std::make_unique<LeaderboardScreen>(); }

}  // namespace frog
