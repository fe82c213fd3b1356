// The buttons that run the room-change table and the notice shown when a wave refuses a move.
#include <memory>

#include "common/widgets.h"
#include "shell/shell_kinds.h"
#include "state/room_moves.h"

namespace frog {

namespace {

constexpr double kNoticeFade = 0.02;

class RoomButton : public Button {
 public:
  explicit RoomButton(RoomMove move) : move_(move) {}
  void OnPressOn() override {
    ShowPressed();
    TakeRoomMove(world(), move_);
  }

 private:
  RoomMove move_;
};

}  // namespace

std::unique_ptr<rt::Instance> MakeRoomButton(int row) {
  return std::make_unique<RoomButton>(static_cast<RoomMove>(row));
}

// Fades like the game's other notices; the refusing button has already played its sound.
std::unique_ptr<rt::Instance> MakeManyingAlarm(int) { return std::make_unique<FadingNotice>(kNoticeFade); }

}  // namespace frog
