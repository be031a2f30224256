#pragma once

#include "screens/research/RevealingPopup.h"

namespace merrow {

// Announces a power that can be researched from now on.
class SubFormGetSubjectSub : public RevealingPopup {
 public:
  explicit SubFormGetSubjectSub(int powerId);

 private:
  Layout Declare() override;
  void FirstUpdate() override;
  void PlayCloseSe() override {}

  int powerId_;
  int iconFrame_ = 0;
};

}  // namespace merrow
