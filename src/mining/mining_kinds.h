// Factories of the mining kinds, named by the kind list, and their contact handlers.
#pragma once

#include <memory>

#include "runtime/instance.h"

namespace frog {

std::unique_ptr<rt::Instance> MakeMine(int row);
std::unique_ptr<rt::Instance> MakeAxe(int row);
std::unique_ptr<rt::Instance> MakeOre(int row);
std::unique_ptr<rt::Instance> MakeOreText(int row);
std::unique_ptr<rt::Instance> MakeGroundBar(int row);
std::unique_ptr<rt::Instance> MakeMineUpNotice(int row);

// The mine's health.
std::unique_ptr<rt::Instance> MakeMineHealth(int row);          // ob_drawmine
std::unique_ptr<rt::Instance> MakeMineHealthText(int row);      // ob_minehpsys
std::unique_ptr<rt::Instance> MakeMineHealthStep(int row);      // ob_minehpup
std::unique_ptr<rt::Instance> MakeMineRepair(int row);          // ob_minehpheal
std::unique_ptr<rt::Instance> MakePenaltyItem(int row);         // ob_mineexplodepenalty
std::unique_ptr<rt::Instance> MakeMineBlast(int row);           // ob_minex
std::unique_ptr<rt::Instance> MakeMineExplodedNotice(int row);  // ob_mineexplodeend
std::unique_ptr<rt::Instance> MakePenaltyNotice(int row);       // ob_minepenalty
std::unique_ptr<rt::Instance> MakeMineNotice(int row);          // ob_minehpupend, ob_minehphealend
std::unique_ptr<rt::Instance> MakeHonourIcon(int row);          // ob_battle

// A penalty item that reaches the honour icon is gone, and the icon turns.
void PenaltyReachesBattle(rt::Instance& item, rt::Instance& battle);

// A piece of ore on the ground bar hops again.
void OreTouchesGround(rt::Instance& ore, rt::Instance& ground);

}  // namespace frog
