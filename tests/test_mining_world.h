// A real main field for the mining and frog tests: the game's own kinds, rooms and pictures, no files.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/kinds.h"
#include "rooms/game.h"
#include "rooms/rooms.h"
#include "runtime/file_store.h"
#include "runtime/world.h"
#include "state/game_state.h"

namespace frog::fieldtest {

class FieldTest : public ::testing::Test {
 protected:
  FieldTest() : world_(GameDefinition(), assets_, audio_, &files_, 7) { world_.RecordSounds(true); }

  // A fresh record with the tutorial done, then the main field as a player enters it.
  void SetUp() override {
    gs = GameState{};
    gs.tutorial = 77;
    Enter();
  }
  // Each test builds its own pond: frogs the field brings back from earlier entries are cleared.
  void Enter() {
    world_.EnterRoomNow(kRoomKorea);
    world_.RemoveAll(kind::ob_tutorial1);
    for (rt::KindId k : {kind::ob_frog, kind::ob_frog2, kind::ob_frog3, kind::ob_frog4, kind::ob_frog5,
                         kind::ob_frog6, kind::ob_frog7}) {
      world_.RemoveAll(k);
    }
    world_.TakeStartedSounds();
  }

  void Press(double x, double y) { world_.QueuePointer({rt::PointerEvent::Type::kPress, x, y}); }
  void Move(double x, double y) { world_.QueuePointer({rt::PointerEvent::Type::kMove, x, y}); }
  void Release() { world_.QueuePointer({rt::PointerEvent::Type::kRelease, 0, 0}); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world_.RunFrame();
  }
  // Presses on the middle of the earliest instance of a kind and runs the frame that delivers it.
  void Tap(rt::KindId kind) {
    const rt::Rect box = world_.First(kind)->Box();
    Press(box.CentreX(), box.CentreY());
    Frames(1);
    Release();
    Frames(1);
  }
  int Count(rt::KindId kind) const { return world_.Count(kind); }
  rt::Instance* First(rt::KindId kind) const { return world_.First(kind); }
  std::vector<std::string> Sounds() { return world_.TakeStartedSounds(); }
  int SoundCount(const std::string& name) {
    int n = 0;
    for (const std::string& s : Sounds()) n += s == name;
    return n;
  }
  // The texts the last frame drew.
  std::vector<rt::TextCmd> Texts() const {
    std::vector<rt::TextCmd> out;
    for (const rt::DrawCmd& d : world_.last_draw()) {
      if (d.type == rt::DrawCmd::Type::kText) out.push_back(d.text);
    }
    return out;
  }
  std::vector<rt::TextCmd> TextsSaying(const std::string& s) const {
    std::vector<rt::TextCmd> out;
    for (const rt::TextCmd& t : Texts()) {
      if (t.text == s) out.push_back(t);
    }
    return out;
  }

  rt::Assets assets_ = rt::Assets::Load(FROGMINE_SOURCE_ASSETS);
  rt::ModelAudio audio_{&assets_};
  rt::FileStore files_{""};
  rt::World world_;
};

}  // namespace frog::fieldtest
