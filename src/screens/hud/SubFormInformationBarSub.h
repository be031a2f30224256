#pragma once

#include "park/state/AppData.h"
#include "screens/hud/SubFormInformationBar.h"

namespace merrow {

// Shows the figures as they were when it was made.
class SubFormInformationBarSub : public SubFormInformationBar {
 public:
  SubFormInformationBarSub() {
    popularity_ = apdat_.GetShownPopularity();
    customersNum_ = apdat_.GetCurrentCustomersNum();
  }
};

}  // namespace merrow
