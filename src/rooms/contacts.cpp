// The contact table: one line per pair of kinds that react while they overlap.
#include <vector>

#include "common/kinds.h"
#include "rooms/factories.h"
#include "rooms/rooms.h"

namespace frog {

namespace {
using namespace kind;
// A side that meets once is one its handler removes at the first touch, or, for the flame, one that a
// second touch leaves as it was: a crowd of overlaps then costs no more than one meeting each.
constexpr auto kSelf = rt::MeetsOnce::kSelf, kOther = rt::MeetsOnce::kOther;
const std::vector<rt::ContactDef> kContacts = {
    {ob_money, ob_storebarunder, OreTouchesGround},
    {ob_anyfrog, ob_mine, FrogTouchesMine},
    {ob_frogmoney, ob_frogbank, CoinTouchesBank, kSelf},
    {ob_anymonster, ob_mine, MonsterReachesMine, kSelf},
    {ob_anymonster, ob_skill, ArrowHitsMonster, kOther},
    {ob_anyenemycoin, ob_mineral, PaysAtItsIcon, kSelf},
    {ob_anyboss, ob_skill, ArrowHitsBoss, kOther},
    {ob_anyenemy, ob_stone, StoneHitsEnemy, kOther},
    {ob_anyenemy, ob_skillfire, FlameTouchesEnemy, kSelf},
    {ob_boss_killhonor, ob_battle, PaysAtItsIcon, kSelf},
    {ob_bosskillmineral, ob_mineral, PaysAtItsIcon, kSelf},
    {ob_stone, ob_storebarunder, StoneTouchesGround},
    {ob_mineexplodepenalty, ob_battle, PenaltyReachesBattle, kSelf},
    {ob_anyfalling, ob_storebarunder, LandsOnGround},
    {ob_anyfalling, ob_broom, SweptByBroom},
    {ob_anyfigure, ob_storebarunder, FigureLands},
};
}  // namespace

std::span<const rt::ContactDef> ContactTable() { return kContacts; }

}  // namespace frog
