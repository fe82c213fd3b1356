// The main field as the mining and frog tests enter it: the tutorial done, the pond empty.
#pragma once

#include "game_world.h"
#include "state/snapshot_rows.h"

namespace frog::fieldtest {

class FieldTest : public testing::GameTest {
 protected:
  FieldTest() : GameTest(7) {}

  void SetUp() override {
    gs = GameState{};
    gs.tutorial = tutorial::kFinished;
    Enter();
  }
  // Each test builds its own field: what the loaders bring back from earlier entries is cleared.
  void Enter() {
    world_.EnterRoomNow(kRoomKorea);
    world_.RemoveAll(kind::ob_tutorial1);
    RemoveAllCarried(world_);
    world_.RemoveAll(kind::ob_leafsys);  // leaves come where a test drops them
    world_.TakeStartedSounds();
  }
};

}  // namespace frog::fieldtest
