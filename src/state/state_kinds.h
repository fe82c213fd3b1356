// Factories of the state kinds, named by the kind list.
#pragma once

#include <memory>

#include "runtime/instance.h"

namespace frog {

std::unique_ptr<rt::Instance> MakeFullReset(int row);  // object195
std::unique_ptr<rt::Instance> MakeLoadSys(int row);    // ob_loadsys
std::unique_ptr<rt::Instance> MakeStoreSys(int row);   // ob_storesys

}  // namespace frog
