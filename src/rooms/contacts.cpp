// The contact table: one line per pair of kinds that react while they overlap.
#include <vector>

#include "rooms/factories.h"
#include "rooms/kinds.h"
#include "rooms/rooms.h"

namespace frog {

namespace {
using namespace kind;
const std::vector<rt::ContactDef> kContacts = {
};
}  // namespace

std::span<const rt::ContactDef> ContactTable() { return kContacts; }

}  // namespace frog
