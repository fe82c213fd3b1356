// The tutorial: the overlays of its seven stages, each showing its page as its picture's frame, the
// pointer marks, and the question-mark button that starts it over.
#include <memory>
#include <string>

#include "common/kinds.h"
#include "common/room_ids.h"
#include "common/widgets.h"
#include "runtime/world.h"
#include "shell/shell_kinds.h"
#include "state/game_state.h"
#include "state/sound.h"
#include "state/tutorial_stages.h"

namespace frog {

namespace {

namespace field = tutorial::field;
namespace wave = tutorial::wave;
namespace book = tutorial::book;
namespace store_call = tutorial::store_call;
namespace two_pages = tutorial::two_pages;

constexpr double kMoneyToStart = 15000;
constexpr double kFirstMarkX = 480, kFirstMarkY = 320, kSecondMarkX = 480, kSecondMarkY = 200;
constexpr double kFirstMarkTime = 90, kSecondMarkTime = 120;
// The leaf page's count tab spans x 580..722, y 392..422 of its picture.
constexpr double kLeavesToGather = 300;
constexpr double kLeafCountX = 590, kLeafCountY = 394, kLeafCountWidth = 722 - 8 - 590;

// An overlay belongs to one stage: made in another, it goes at once. Its page is its picture's frame.
class Overlay : public rt::Instance {
 public:
  explicit Overlay(double stage) : stage_(stage) {}
  void OnCreate() override {
    image_speed = 0;
    image_index = 0;
    if (!rt::Near(gs.tutorial, stage_)) Remove();
  }
  void DumpValues(rt::NamedValues& out) const override { out.emplace_back("page", page()); }

 protected:
  int page() const { return static_cast<int>(image_index + rt::kTolerance); }
  void ShowPage(int p) { image_index = p; }
  // The stage is done: the next one begins, and what this overlay held still (or the relaxation did) moves again.
  void Finish(double next, bool resume) {
    gs.tutorial = next;
    if (resume) world().ResumeAll();
    Remove();
  }

 private:
  double stage_;
};

// The main field's lesson: eight things to do, in order, several of which can pass in one frame.
class FieldLesson : public Overlay {
 public:
  FieldLesson() : Overlay(tutorial::kField) {}
  void OnCreate() override {
    Overlay::OnCreate();
    if (!active()) return;
    if (rt::Near(gs.hhh, 1)) {
      ShowPage(field::kDanceTicket);
      gs.hhh = 0;
    }
    if (rt::Near(gs.aaa, 1)) {
      ShowPage(field::kDanceParty);
      gs.aaa = 0;
    }
  }
  // The leaf page counts to 300 with a counter of its own (the leaf counter turns every 100 into a jewel):
  // the count stands on the tab the page keeps for it.
  void OnDraw(rt::Canvas& canvas) override {
    DrawSelf(canvas);
    if (page() != field::kGatherLeaves) return;
    const std::string count = "잎 " + std::to_string(static_cast<long long>(gs.leafcheck)) + "/" +
                              std::to_string(static_cast<long long>(kLeavesToGather));
    canvas.FittedText("f_score", count, kLeafCountX, kLeafCountY, kLeafCountWidth, rt::kBlack);
  }
  void OnStep() override {
    rt::World& w = world();
    if (page() == field::kDig && rt::AtLeast(gs.minemoney, kMoneyToStart)) ShowPage(field::kBuyFrogs);
    if (page() == field::kBuyFrogs && rt::Near(gs.frogcheck, 1)) {
      w.Create(kind::object287, kFirstMarkX, kFirstMarkY);
      gs.frogcheck = 0;
      SetTimer(0, kFirstMarkTime);
    }
    if (page() == field::kGatherLeaves && rt::Near(gs.checkleaf, 1)) {
      w.GotoRoom(kRoomTrade);
      gs.hhh = 1;
      gs.checkleaf = 0;
    }
    if (page() == field::kDanceTicket && rt::Near(gs.dancecheck, 1)) {
      w.GotoRoom(kRoomKorea);
      gs.dancecheck = 0;
      gs.aaa = 1;
    }
    if (page() == field::kDanceParty && w.Exists(kind::ob_bulbback)) ShowPage(field::kPartyRunning);
    if (page() == field::kPartyRunning && rt::Near(gs.bulbcheck, 1)) ShowPage(field::kSkills);
    if (page() == field::kSkills && rt::Near(gs.skillcheck, 1) && rt::Near(gs.stonecheck, 1) && rt::Near(gs.firecheck, 1)) {
      ShowPage(field::kWaveChoice);
    }
    // Pages 8 and 9 pass in the same frame: the wave choice the player just opened is what to use next.
    if (page() == field::kWaveChoice && w.Exists(kind::ob_manychoice)) Finish(tutorial::kStore, false);
  }
  void OnTimer(int n) override {
    rt::World& w = world();
    if (n == 0) {
      SetTimer(1, kSecondMarkTime);
      w.Create(kind::object288, kSecondMarkX, kSecondMarkY);
      return;
    }
    ShowPage(field::kGatherLeaves);
    w.DestroyAll(kind::object288);
    w.DestroyAll(kind::object287);
  }
};

// Stage 1, on the trade screen: three pages touched through, the exit held still meanwhile.
class TradeLesson : public Overlay {
 public:
  TradeLesson() : Overlay(tutorial::kTrade) {}
  void OnCreate() override {
    Overlay::OnCreate();
    if (active()) world().Suspend(kind::ob_storeexit);
  }
  void OnPressOn() override {
    ShowPage(page() + 1);
    if (page() == tutorial::trade::kDone) Finish(tutorial::kWave, true);
  }
};

// Stage 2: waits for the wave choice, then four pages touched through.
class WaveLesson : public Overlay {
 public:
  WaveLesson() : Overlay(tutorial::kWave) {}
  void OnStep() override {
    if (page() == wave::kWaitForChoice && world().Exists(kind::ob_manychoice)) ShowPage(wave::kFirstTouch);
    if (page() == wave::kDone) Remove();
  }
  void OnPressOn() override {
    const int p = page();
    if (p == wave::kLastTouch) {
      ShowPage(wave::kDone);
      gs.tutorial = tutorial::kBook;
    } else if (p >= wave::kFirstTouch) {
      ShowPage(p + 1);
    }
  }
};

// Stage 3, in the book: a touch, the achievement page opened, a touch.
class BookLesson : public Overlay {
 public:
  BookLesson() : Overlay(tutorial::kBook) {}
  void OnStep() override {
    if (page() == book::kDone) Remove();
    if (page() == book::kWaitForAchievements && world().Exists(kind::ob_killer)) ShowPage(book::kLastTouch);
  }
  void OnPressOn() override {
    if (page() == book::kLastTouch) {
      ShowPage(book::kDone);
      gs.tutorial = tutorial::kStoreCall;
    } else if (page() == book::kFirstTouch) {
      ShowPage(book::kWaitForAchievements);
    }
  }
};

// Stage 4: one touch, with the field's ways out held still meanwhile.
class StoreCallLesson : public Overlay {
 public:
  StoreCallLesson() : Overlay(tutorial::kStoreCall) {}
  void OnCreate() override {
    Overlay::OnCreate();
    if (!active()) return;
    for (rt::KindId k : {kind::ob_adventure, kind::ob_book, kind::ob_manychoice, kind::ob_bosschoice, kind::ob_trade}) {
      world().Suspend(k);
    }
  }
  void OnPressOn() override {
    if (page() != store_call::kTouch) return;
    ShowPage(store_call::kDone);
    gs.tutorial = tutorial::kStore;
    world().ResumeAll();
  }
  void OnStep() override {
    if (page() == store_call::kDone) Remove();
  }
};

// Stages 5 and 6: two touches, then the next stage.
class TwoPageLesson : public Overlay {
 public:
  TwoPageLesson(double stage, double next) : Overlay(stage), next_(next) {}
  void OnPressOn() override {
    if (page() == two_pages::kSecond) {
      ShowPage(two_pages::kDone);
      gs.tutorial = next_;
    } else if (page() == two_pages::kFirst) {
      ShowPage(two_pages::kSecond);
    }
  }
  void OnStep() override {
    if (page() == two_pages::kDone) Remove();
  }

 private:
  double next_;
};

// Starts the tutorial over; the field's lesson shows the next time the field opens.
class QuestionMark : public Button {
 public:
  void OnPressOn() override {
    gs.tutorial = tutorial::kField;
    ShowPressed();
    Sfx(world(), "button");
  }
};

}  // namespace

std::unique_ptr<rt::Instance> MakeFieldLesson(int) { return std::make_unique<FieldLesson>(); }
std::unique_ptr<rt::Instance> MakeTradeLesson(int) { return std::make_unique<TradeLesson>(); }
std::unique_ptr<rt::Instance> MakeWaveLesson(int) { return std::make_unique<WaveLesson>(); }
std::unique_ptr<rt::Instance> MakeBookLesson(int) { return std::make_unique<BookLesson>(); }
std::unique_ptr<rt::Instance> MakeStoreCallLesson(int) { return std::make_unique<StoreCallLesson>(); }
std::unique_ptr<rt::Instance> MakeStoreLesson(int) { return std::make_unique<TwoPageLesson>(tutorial::kStore, tutorial::kLast); }
std::unique_ptr<rt::Instance> MakeLastLesson(int) { return std::make_unique<TwoPageLesson>(tutorial::kLast, tutorial::kFinished); }
std::unique_ptr<rt::Instance> MakeQuestionMark(int) { return std::make_unique<QuestionMark>(); }

}  // namespace frog
