// The tutorial: the overlays of its seven stages, each showing its page as its picture's frame, the
// pointer marks, and the question-mark button that starts it over.
#include <memory>

#include "common/kinds.h"
#include "common/room_ids.h"
#include "common/widgets.h"
#include "runtime/world.h"
#include "shell/shell_kinds.h"
#include "state/game_state.h"
#include "state/sound.h"

namespace frog {

namespace {

constexpr double kFinished = 77;
constexpr double kMoneyToStart = 15000;
constexpr double kFirstMarkX = 480, kFirstMarkY = 320, kSecondMarkX = 480, kSecondMarkY = 200;
constexpr double kFirstMarkTime = 90, kSecondMarkTime = 120;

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
  FieldLesson() : Overlay(0) {}
  void OnCreate() override {
    Overlay::OnCreate();
    if (!active()) return;
    if (rt::Near(gs.hhh, 1)) {
      ShowPage(3);
      gs.hhh = 0;
    }
    if (rt::Near(gs.aaa, 1)) {
      ShowPage(4);
      gs.aaa = 0;
    }
  }
  void OnStep() override {
    rt::World& w = world();
    if (page() == 0 && rt::AtLeast(gs.minemoney, kMoneyToStart)) ShowPage(1);
    if (page() == 1 && rt::Near(gs.frogcheck, 1)) {
      w.Create(kind::object287, kFirstMarkX, kFirstMarkY);
      gs.frogcheck = 0;
      SetTimer(0, kFirstMarkTime);
    }
    if (page() == 2 && rt::Near(gs.checkleaf, 1)) {
      w.GotoRoom(kRoomTrade);
      gs.hhh = 1;
      gs.checkleaf = 0;
    }
    if (page() == 3 && rt::Near(gs.dancecheck, 1)) {
      w.GotoRoom(kRoomKorea);
      gs.dancecheck = 0;
      gs.aaa = 1;
    }
    if (page() == 4 && w.Exists(kind::ob_bulbback)) ShowPage(5);
    if (page() == 5 && rt::Near(gs.bulbcheck, 1)) ShowPage(6);
    if (page() == 6 && rt::Near(gs.skillcheck, 1) && rt::Near(gs.stonecheck, 1) && rt::Near(gs.firecheck, 1)) {
      ShowPage(7);
    }
    // Pages 8 and 9 pass in the same frame: the wave choice the player just opened is what to use next.
    if (page() == 7 && w.Exists(kind::ob_manychoice)) Finish(5, false);
  }
  void OnTimer(int n) override {
    rt::World& w = world();
    if (n == 0) {
      SetTimer(1, kSecondMarkTime);
      w.Create(kind::object288, kSecondMarkX, kSecondMarkY);
      return;
    }
    ShowPage(2);
    w.DestroyAll(kind::object288);
    w.DestroyAll(kind::object287);
  }
};

// Stage 1, on the trade screen: three pages touched through, the exit held still meanwhile.
class TradeLesson : public Overlay {
 public:
  TradeLesson() : Overlay(1) {}
  void OnCreate() override {
    Overlay::OnCreate();
    if (active()) world().Suspend(kind::ob_storeexit);
  }
  void OnPressOn() override {
    ShowPage(page() + 1);
    if (page() == 3) Finish(2, true);
  }
};

// Stage 2: waits for the wave choice, then four pages touched through.
class WaveLesson : public Overlay {
 public:
  WaveLesson() : Overlay(2) {}
  void OnStep() override {
    if (page() == 0 && world().Exists(kind::ob_manychoice)) ShowPage(1);
    if (page() == 5) Remove();
  }
  void OnPressOn() override {
    const int p = page();
    if (p == 4) {
      ShowPage(5);
      gs.tutorial = 3;
    } else if (p >= 1) {
      ShowPage(p + 1);
    }
  }
};

// Stage 3, in the book: a touch, the achievement page opened, a touch.
class BookLesson : public Overlay {
 public:
  BookLesson() : Overlay(3) {}
  void OnStep() override {
    if (page() == 3) Remove();
    if (page() == 1 && world().Exists(kind::ob_killer)) ShowPage(2);
  }
  void OnPressOn() override {
    if (page() == 2) {
      ShowPage(3);
      gs.tutorial = 4;
    } else if (page() == 0) {
      ShowPage(1);
    }
  }
};

// Stage 4: one touch, with the field's ways out held still meanwhile.
class StoreCallLesson : public Overlay {
 public:
  StoreCallLesson() : Overlay(4) {}
  void OnCreate() override {
    Overlay::OnCreate();
    if (!active()) return;
    for (rt::KindId k : {kind::ob_adventure, kind::ob_book, kind::ob_manychoice, kind::ob_bosschoice, kind::ob_trade}) {
      world().Suspend(k);
    }
  }
  void OnPressOn() override {
    if (page() != 0) return;
    ShowPage(1);
    gs.tutorial = 5;
    world().ResumeAll();
  }
  void OnStep() override {
    if (page() == 1) Remove();
  }
};

// Stages 5 and 6: two touches, then the next stage.
class TwoPageLesson : public Overlay {
 public:
  TwoPageLesson(double stage, double next) : Overlay(stage), next_(next) {}
  void OnPressOn() override {
    if (page() == 1) {
      ShowPage(2);
      gs.tutorial = next_;
    } else if (page() == 0) {
      ShowPage(1);
    }
  }
  void OnStep() override {
    if (page() == 2) Remove();
  }

 private:
  double next_;
};

// Starts the tutorial over; the field's lesson shows the next time the field opens.
class QuestionMark : public Button {
 public:
  void OnPressOn() override {
    gs.tutorial = 0;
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
std::unique_ptr<rt::Instance> MakeStoreLesson(int) { return std::make_unique<TwoPageLesson>(5, 6); }
std::unique_ptr<rt::Instance> MakeLastLesson(int) { return std::make_unique<TwoPageLesson>(6, kFinished); }
std::unique_ptr<rt::Instance> MakeQuestionMark(int) { return std::make_unique<QuestionMark>(); }

}  // namespace frog
