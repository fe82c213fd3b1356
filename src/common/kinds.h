// Ids of every kind of the game, generated from the one kind list.
#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <span>

#include "runtime/check.h"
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
  kDepthCard = -35,  // a strip card in front of a page that covers the carried creatures
  kDepthButton = -40,
  kDepthText = -60,
  kDepthNotice = -80,
  kDepthOverlay = -100,
  kDepthCover = -200,
  kDepthStandIn = -1000,  // a service's own screens stand in front of the whole game
};

namespace kind {
enum : rt::KindId {
  kNone = -1,
#define KIND(name, parent, sprite, depth, factory, row) name,
#define FAMILY(name, parent) name,
#include "common/kind_list.inc"
#undef FAMILY
#undef KIND
  kCount
};

// Each kind's name and parent, known at compile time so that tables can be checked against families.
inline constexpr const char* kNames[] = {
#define KIND(name, parent, sprite, depth, factory, row) #name,
#define FAMILY(name, parent) #name,
#include "common/kind_list.inc"
#undef FAMILY
#undef KIND
};
inline constexpr rt::KindId kParents[] = {
#define KIND(name, parent, sprite, depth, factory, row) parent,
#define FAMILY(name, parent) parent,
#include "common/kind_list.inc"
#undef FAMILY
#undef KIND
};
inline constexpr bool kIsFamily[] = {
#define KIND(name, parent, sprite, depth, factory, row) false,
#define FAMILY(name, parent) true,
#include "common/kind_list.inc"
#undef FAMILY
#undef KIND
};
static_assert(std::size(kNames) == kCount && std::size(kParents) == kCount && std::size(kIsFamily) == kCount);

// True when `k` is `family` or lies below it.
constexpr bool IsA(rt::KindId k, rt::KindId family) {
  for (; k != kNone; k = kParents[k]) {
    if (k == family) return true;
  }
  return false;
}

// How many kinds that can have instances lie in `family`.
constexpr int MemberCount(rt::KindId family) {
  int n = 0;
  for (rt::KindId k = 0; k < kCount; ++k) n += !kIsFamily[k] && IsA(k, family);
  return n;
}

// Those kinds, in the order of the kind list: a table made from them grows with the family.
template <rt::KindId Family>
constexpr std::array<rt::KindId, MemberCount(Family)> Members() {
  std::array<rt::KindId, MemberCount(Family)> out{};
  std::size_t i = 0;
  for (rt::KindId k = 0; k < kCount; ++k) {
    if (!kIsFamily[k] && IsA(k, Family)) out[i++] = k;
  }
  return out;
}

// True when every kind that can have instances in `family` has exactly one row whose `field` names it.
template <class Table, class Row>
constexpr bool EveryMemberHasOneRow(const Table& rows, rt::KindId Row::*field, rt::KindId family) {
  for (rt::KindId k = 0; k < kCount; ++k) {
    if (kIsFamily[k] || !IsA(k, family)) continue;
    int n = 0;
    for (const Row& r : rows) n += r.*field == k;
    if (n != 1) return false;
  }
  return true;
}

// The same, and no row names a kind outside the family: a new member needs its row, and a row its member.
template <class Table, class Row>
constexpr bool OneRowPerMember(const Table& rows, rt::KindId Row::*field, rt::KindId family) {
  if (!EveryMemberHasOneRow(rows, field, family)) return false;
  for (const Row& r : rows) {
    if (r.*field < 0 || r.*field >= kCount || kIsFamily[r.*field] || !IsA(r.*field, family)) return false;
  }
  return true;
}

// The row of `rows` whose `field` names `k`; checked at compile time by OneRowPerMember.
template <class Table, class Row>
constexpr const Row& RowOf(const Table& rows, rt::KindId Row::*field, rt::KindId k) {
  for (const Row& r : rows) {
    if (r.*field == k) return r;
  }
  RT_CHECK(false, "a kind looked up a family table that has no row for it");
}
}  // namespace kind

}  // namespace frog
