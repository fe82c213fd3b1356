// The room-change table and the move that a button's touch runs.
#include "state/room_moves.h"

#include <iterator>

#include "common/kinds.h"
#include "common/room_ids.h"
#include "state/game_state.h"
#include "state/sound.h"

namespace frog {

namespace {

enum class Heard {
  kNever,
  kBeforeTest,  // played first, so also when the wave refuses the move
  kOnMove,      // played after asking for the move, only when it moves
};

struct MoveRow {
  rt::RoomId to;
  bool refused_in_wave;
  const char* sound;
  Heard heard;
};

constexpr MoveRow kMoves[] = {
    {kRoomStore, true, "store", Heard::kBeforeTest},   // ob_store
    {kRoomKorea, false, "store", Heard::kOnMove},      // ob_storeexit
    {kRoomTrade, true, "store", Heard::kBeforeTest},   // ob_trade
    {kRoomStore, false, "store", Heard::kOnMove},      // ob_back4
    {kRoomBook, true, "store", Heard::kOnMove},        // ob_achivement
    {kRoomGoogle, true, "kill", Heard::kOnMove},       // ob_trophy
    {kRoomSet, false, nullptr, Heard::kNever},         // ob_set
};
static_assert(std::size(kMoves) == static_cast<std::size_t>(RoomMove::kCount), "one row per room move");

constexpr double kNoticeX = 192, kNoticeY = 0;

}  // namespace

bool TakeRoomMove(rt::World& world, RoomMove move) {
  const MoveRow& row = kMoves[static_cast<std::size_t>(move)];
  if (row.heard == Heard::kBeforeTest) Sfx(world, row.sound);
  if (row.refused_in_wave && gs.manying != 0) {
    world.Create(kind::ob_manyingalarm, kNoticeX, kNoticeY);
    return false;
  }
  world.GotoRoom(row.to);
  if (row.heard == Heard::kOnMove) Sfx(world, row.sound);
  return true;
}

}  // namespace frog
