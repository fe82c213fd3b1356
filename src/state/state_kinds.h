// Factories of the state kinds, named by the kind list.
#pragma once

#include <memory>

#include "runtime/instance.h"

namespace frog {

std::unique_ptr<rt::Instance> MakeFullReset(int row);  // object195
std::unique_ptr<rt::Instance> MakeLoadSys(int row);    // ob_loadsys
std::unique_ptr<rt::Instance> MakeStoreSys(int row);   // ob_storesys
std::unique_ptr<rt::Instance> MakeEnemySave(int row);
std::unique_ptr<rt::Instance> MakeFrogStoreSys(int row);
std::unique_ptr<rt::Instance> MakeJewStore(int row);
std::unique_ptr<rt::Instance> MakeEnemyLoad(int row);
std::unique_ptr<rt::Instance> MakeFrogLoadSys(int row);
std::unique_ptr<rt::Instance> MakeJewLoad(int row);

}  // namespace frog
