// One function per room, each in its own file, so the rooms can be laid out independently.
#pragma once

#include "runtime/world.h"

namespace frog {

rt::RoomDef TitleRoom();
rt::RoomDef KoreaRoom();
rt::RoomDef TradeRoom();
rt::RoomDef StoreRoom();
rt::RoomDef BookRoom();
rt::RoomDef GoogleRoom();
rt::RoomDef SetRoom();

}  // namespace frog
