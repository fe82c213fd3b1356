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

// A piece of ore on the ground bar hops again.
void OreTouchesGround(rt::Instance& ore, rt::Instance& ground);

}  // namespace frog
