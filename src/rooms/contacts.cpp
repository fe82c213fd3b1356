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
    {ob_anyfrog, ob_mine, FrogTouchesMine},
    {ob_frogmoney, ob_frogbank, CoinTouchesBank},
    {ob_anymonster, ob_mine, MonsterReachesMine},
    {ob_anymonster, ob_skill, ArrowHitsMonster},
    {ob_anyenemycoin, ob_mineral, PaysAtItsIcon},
    {ob_anyboss, ob_skill, ArrowHitsBoss},
    {ob_anyenemy, ob_stone, StoneHitsEnemy},
    {ob_anyenemy, ob_skillfire, FlameTouchesEnemy},
    {ob_boss_killhonor, ob_battle, PaysAtItsIcon},
    {ob_bosskillmineral, ob_mineral, PaysAtItsIcon},
    {ob_stone, ob_storebarunder, StoneTouchesGround},
    {ob_mineexplodepenalty, ob_battle, PenaltyReachesBattle},
    {ob_anyfalling, ob_storebarunder, LandsOnGround},
    {ob_anyfalling, ob_broom, SweptByBroom},
    {ob_anyfigure, ob_storebarunder, FigureLands},
};
}  // namespace

std::span<const rt::ContactDef> ContactTable() { return kContacts; }

}  // namespace frog
