#pragma once

#include "screens/title/SubFormExit.h"

namespace merrow {

// Lets a menu row or a script ask whether to quit. It opens that question and is gone before it is seen.
class SubFormExitSub : public SubFormExit {
 public:
  bool Init() override;
};

}  // namespace merrow
