// Factories of the state kinds, named by the kind list.
#pragma once

#include <memory>

#include "runtime/instance.h"

namespace frog {
}  // namespace frog
