#pragma once

#include "framework/app/TouchOption.h"
#include "park/util/Merrow.h"

namespace merrow {

struct TouchOptionExtension {
  // The same on all four sides.
  static Ref<TouchOption> Margin(const Ref<TouchOption>& source, int margin) {
    return source->Margin(margin, margin, margin, margin);
  }
};

}  // namespace merrow
