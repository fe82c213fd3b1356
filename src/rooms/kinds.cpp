// The kind table, built from the kind list.
#include "rooms/kinds.h"

#include <iterator>

#include "common/kinds.h"
#include "rooms/factories.h"

namespace frog {

namespace {
using namespace kind;
// The list is included with KIND and FAMILY defined to turn each entry into one row, in list
// order. A family row has a null sprite and factory, so it gives only a name and a parent.
const rt::KindDef kKinds[] = {
#define KIND(name, parent, sprite, depth, factory, row) {#name, parent, sprite, depth, factory, row},
#define FAMILY(name, parent) {#name, parent, nullptr, kDepthField, nullptr, 0, true},
#include "common/kind_list.inc"
#undef FAMILY
#undef KIND
};
static_assert(std::size(kKinds) == kind::kCount, "the kind table and the id enum come from one list");
}  // namespace

std::span<const rt::KindDef> KindTable() { return kKinds; }

}  // namespace frog
