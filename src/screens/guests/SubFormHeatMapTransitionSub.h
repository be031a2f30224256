#pragma once

#include "screens/guests/SubFormHeatMapTransition.h"

namespace merrow {

// An unseen screen of one update, by which a menu entry turns the park into its heat map.
class SubFormHeatMapTransitionSub : public SubFormHeatMapTransition {
 public:
  bool Update() override;
};

}  // namespace merrow
