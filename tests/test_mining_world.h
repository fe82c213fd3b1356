// The main field as the mining and frog tests enter it: the tutorial done, the pond empty.
#pragma once

#include "game_world.h"

namespace frog::fieldtest {

class FieldTest : public testing::GameTest {
 protected:
  FieldTest() : GameTest(7) {}

  void SetUp() override {
    gs = GameState{};
    gs.tutorial = 77;
    Enter();
  }
  // Each test builds its own pond: frogs the field brings back from earlier entries are cleared.
  void Enter() {
    world_.EnterRoomNow(kRoomKorea);
    world_.RemoveAll(kind::ob_tutorial1);
    world_.RemoveAll(kind::ob_anyfrog);
    world_.TakeStartedSounds();
  }
};

}  // namespace frog::fieldtest
