// The dance party as the mine and the frogs read it.
#pragma once

#include "runtime/types.h"

namespace frog {

// A dance runs only while `dancetime` is on; any other value a file may hold means none.
inline bool Dancing(double dancetime) { return rt::Near(dancetime, 1); }

}  // namespace frog
