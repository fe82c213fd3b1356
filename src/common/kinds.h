// Ids of every kind of the game, generated from the one kind list.
#pragma once

#include <span>

#include "runtime/world.h"

namespace frog {

// Draw depths: larger is further back.
enum Depth : int {
  kDepthBackdrop = 1000,
  kDepthGround = 100,
  kDepthMine = 50,
  kDepthField = 0,
  kDepthOre = -10,
  kDepthBar = -30,
  kDepthButton = -40,
  kDepthText = -60,
  kDepthNotice = -80,
  kDepthOverlay = -100,
  kDepthCover = -200,
};

namespace kind {
enum : rt::KindId {
  kNone = -1,
#define KIND(name, parent, sprite, depth, factory, row) name,
#include "common/kind_list.inc"
#undef KIND
  kCount
};
}  // namespace kind

std::span<const rt::KindDef> KindTable();

}  // namespace frog
