// A room's title that zooms in from 0.05 to its resting size of 1.05 in ten frames, clearing on arrival
// the creatures the field carried in (silently: leaving the field is no defeat). Above common, since the
// clearing knows the record's carried kinds.
#pragma once

#include "runtime/instance.h"

namespace frog {

class ZoomingTitle : public rt::Instance {
 public:
  void OnCreate() override;
  void OnStep() override;
};

}  // namespace frog
