#pragma once

#include "screens/title/SubFormBoot.h"

namespace merrow {

// Shows how far the boot has come. It lies on no stack: the boot form updates and draws it.
class SubFormBootSub : public SubFormBoot {
 public:
  // In percent.
  int Prograss() const { return progress_; }
  void SetPrograss(int percent) { progress_ = percent; }

  bool Update() override;
};

}  // namespace merrow
