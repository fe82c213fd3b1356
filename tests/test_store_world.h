// The store as its tests enter it, with the strip's anchor.
#pragma once

#include "game_world.h"

namespace frog::store_test {

class StoreTest : public testing::GameTest {
 protected:
  // Enters the store afresh with the record as it stands, and runs its first frame.
  void Enter() {
    world_.EnterRoomNow(kRoomStore);
    Frames(1);
    world_.TakeStartedSounds();
  }

  double StripX() const { return First(kind::ob_buysys)->x; }
  double StripY() const { return First(kind::ob_buysys)->y; }
};

}  // namespace frog::store_test
