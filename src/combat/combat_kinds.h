// Factories of the combat kinds, named by the kind list, and their contact handlers.
#pragma once

#include <memory>

#include "runtime/instance.h"

namespace frog {

// Waves.
std::unique_ptr<rt::Instance> MakeAdventure(int row);       // ob_adventure
std::unique_ptr<rt::Instance> MakeWaveChoice(int row);      // ob_manychoice
std::unique_ptr<rt::Instance> MakeBossChoice(int row);      // ob_bosschoice: summons the bosses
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
// An arrow hurts a monster once, shows its flash and is gone.
void ArrowHitsMonster(rt::Instance& monster, rt::Instance& arrow);
// A flame sets a monster or a boss burning, for good.
void FlameTouchesEnemy(rt::Instance& enemy, rt::Instance& flame);
// A monster's coin or a boss's token goes at its icon, and pays as it goes.
void PaysAtItsIcon(rt::Instance& coin, rt::Instance& icon);
// What a stone does to a monster or a boss: it hurts, shows its impact and is gone.
void StoneHitsEnemy(rt::Instance& enemy, rt::Instance& stone);

// Bosses and their rewards.
std::unique_ptr<rt::Instance> MakeBoss(int row);            // the ten boss kinds
std::unique_ptr<rt::Instance> MakeHonourToken(int row);     // ob_boss_killhonor
std::unique_ptr<rt::Instance> MakeMineralToken(int row);    // ob_bosskillmineral
std::unique_ptr<rt::Instance> MakeBossText(int row);        // ob_bosstext
std::unique_ptr<rt::Instance> MakeBossKillBanner(int row);  // ob_bosskillend
// An arrow hurts a boss, slows it and shows its hurt look for a moment.
void ArrowHitsBoss(rt::Instance& boss, rt::Instance& arrow);

// The three skills.
std::unique_ptr<rt::Instance> MakeArrowButton(int row);    // ob_skillgo
std::unique_ptr<rt::Instance> MakeArrow(int row);          // ob_skill
std::unique_ptr<rt::Instance> MakeArrowFlash(int row);     // ob_skillef
std::unique_ptr<rt::Instance> MakeStoneButton(int row);    // ob_skill2
std::unique_ptr<rt::Instance> MakeStone(int row);          // ob_stone
std::unique_ptr<rt::Instance> MakeStoneImpact(int row);    // ob_skill2ef
std::unique_ptr<rt::Instance> MakeStoneCooldown(int row);  // ob_cooltime
std::unique_ptr<rt::Instance> MakeFireButton(int row);     // ob_firego
std::unique_ptr<rt::Instance> MakeFlame(int row);          // ob_skillfire
std::unique_ptr<rt::Instance> MakeFireCooldown(int row);   // ob_cooltime2
// Hero advancement and the rank banner.
std::unique_ptr<rt::Instance> MakeGhost(int row);          // ob_ghost
std::unique_ptr<rt::Instance> MakeLevelUpShow(int row);    // ob_levelupsys
std::unique_ptr<rt::Instance> MakeRay(int row);            // ob_levelupef
std::unique_ptr<rt::Instance> MakeFigure(int row);         // the 24 figures of the show
std::unique_ptr<rt::Instance> MakeLevelUpNotice(int row);  // ob_levelupbossalarm, ob_leveluphonoralarm, ob_levelupend
std::unique_ptr<rt::Instance> MakeBanner(int row);         // ob_banner
std::unique_ptr<rt::Instance> MakeBannerDraw(int row);     // ob_bannerdraw
// A falling figure stops on the ground for that frame.
void FigureLands(rt::Instance& figure, rt::Instance& ground);

// A stone that reaches the ground lies there and fades.
void StoneTouchesGround(rt::Instance& stone, rt::Instance& ground);

}  // namespace frog
