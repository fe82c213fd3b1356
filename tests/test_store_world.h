// A headless game world standing in the store, with touch helpers and the strip's anchor.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/kinds.h"
#include "rooms/game.h"
#include "rooms/rooms.h"
#include "runtime/audio.h"
#include "runtime/file_store.h"
#include "runtime/world.h"
#include "state/game_state.h"

namespace frog::store_test {

inline const rt::Assets& StoreAssets() {
  static const rt::Assets assets = rt::Assets::Load(FROGMINE_SOURCE_ASSETS);
  return assets;
}

class StoreTest : public ::testing::Test {
 protected:
  StoreTest() : audio_(&StoreAssets()), files_(""), world_(GameDefinition(), StoreAssets(), audio_, &files_, 1) {
    world_.RecordSounds(true);
  }
  void SetUp() override { gs = GameState{}; }

  // Enters the store afresh with the record as it stands, and runs its first frame.
  void Enter() {
    world_.EnterRoomNow(kRoomStore);
    Frames(1);
    world_.TakeStartedSounds();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world_.RunFrame();
  }
  void Press(double x, double y) { world_.QueuePointer({rt::PointerEvent::Type::kPress, x, y}); }
  void Move(double x, double y) { world_.QueuePointer({rt::PointerEvent::Type::kMove, x, y}); }
  void Release() { world_.QueuePointer({rt::PointerEvent::Type::kRelease, 0, 0}); }

  rt::Instance* First(rt::KindId kind) const { return world_.First(kind); }
  // The middle of the instance's box: where a finger lands on it.
  void PressOn(rt::KindId kind) {
    const rt::Instance* inst = First(kind);
    ASSERT_NE(inst, nullptr) << world_.KindName(kind) << " is not in the store";
    Press(inst->Box().CentreX(), inst->Box().CentreY());
  }
  void MoveOnto(rt::KindId kind) {
    const rt::Instance* inst = First(kind);
    ASSERT_NE(inst, nullptr) << world_.KindName(kind) << " is not in the store";
    Move(inst->Box().CentreX(), inst->Box().CentreY());
  }
  // A tap on the kind: pressed in one frame, released in the next.
  void Tap(rt::KindId kind) {
    PressOn(kind);
    Frames(1);
    Release();
    Frames(1);
  }

  double StripX() const { return First(kind::ob_buysys)->x; }
  double StripY() const { return First(kind::ob_buysys)->y; }

  std::vector<rt::TextCmd> Texts() const {
    std::vector<rt::TextCmd> out;
    for (const rt::DrawCmd& c : world_.last_draw()) {
      if (c.type == rt::DrawCmd::Type::kText) out.push_back(c.text);
    }
    return out;
  }

  rt::ModelAudio audio_;
  rt::FileStore files_;
  rt::World world_;
};

}  // namespace frog::store_test
