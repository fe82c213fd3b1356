// Factories of the store kinds, named by the kind list.
#pragma once

#include <memory>

#include "runtime/instance.h"

namespace frog {
}  // namespace frog
