// The contact table: one line per pair of kinds that react while they overlap.
#include <vector>

#include "common/kinds.h"
#include "rooms/factories.h"
#include "rooms/rooms.h"

namespace frog {

namespace {
using namespace kind;
const std::vector<rt::ContactDef> kContacts = {
    {ob_money, ob_storebarunder, OreTouchesGround},
    {ob_frog, ob_mine, FrogTouchesMine},
    {ob_frog2, ob_mine, FrogTouchesMine},
    {ob_frog3, ob_mine, FrogTouchesMine},
    {ob_frog4, ob_mine, FrogTouchesMine},
    {ob_frog5, ob_mine, FrogTouchesMine},
    {ob_frog6, ob_mine, FrogTouchesMine},
    {ob_frog7, ob_mine, FrogTouchesMine},
    {ob_frogmoney, ob_frogbank, CoinTouchesBank},
};
}  // namespace

std::span<const rt::ContactDef> ContactTable() { return kContacts; }

}  // namespace frog
