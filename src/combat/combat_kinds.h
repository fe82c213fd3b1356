// Factories of the combat kinds, named by the kind list, and their contact handlers.
#pragma once

#include <memory>

#include "runtime/instance.h"

namespace frog {

// Waves.
std::unique_ptr<rt::Instance> MakeAdventure(int row);       // ob_adventure
std::unique_ptr<rt::Instance> MakeWaveChoice(int row);      // ob_manychoice
std::unique_ptr<rt::Instance> MakeBossChoice(int row);      // ob_bosschoice
std::unique_ptr<rt::Instance> MakeWave(int row);            // ob_manychoicesys
std::unique_ptr<rt::Instance> MakeStartFlash(int row);      // ob_startback
std::unique_ptr<rt::Instance> MakeWaveOverNotice(int row);  // ob_manyingendalarm

// Monsters and what they leave.
std::unique_ptr<rt::Instance> MakeMonster(int row);     // the sixteen monster kinds
std::unique_ptr<rt::Instance> MakeEnemyCoin(int row);   // ob_enemycoin .. ob_enemycoin16
std::unique_ptr<rt::Instance> MakeCoinText(int row);    // ob_manytext1 .. ob_manytext16
std::unique_ptr<rt::Instance> MakeHonourText(int row);  // ob_leaftext, ob_manytext, ob_frogsleeptext
std::unique_ptr<rt::Instance> MakeExplosion(int row);   // ob_ex

// A monster at the mine is gone and hurts it; it leaves nothing.
void MonsterReachesMine(rt::Instance& monster, rt::Instance& mine);
// Projectiles: an arrow or a stone hurts the monster once and is gone; a flame sets it burning.
void ArrowHitsMonster(rt::Instance& monster, rt::Instance& arrow);
void StoneHitsMonster(rt::Instance& monster, rt::Instance& stone);
void FlameTouchesMonster(rt::Instance& monster, rt::Instance& flame);
// A monster's coin pays at the mineral icon.
void CoinReachesMineral(rt::Instance& coin, rt::Instance& mineral);

}  // namespace frog
