#pragma once

#include "park/util/ResourceId.h"
#include "ui/layout/LayoutForm.h"

namespace merrow {

// A plain grid of chips with their names and prices.
class SubFormBuilding : public LayoutForm {
 protected:
  Layout Declare() override;

  List<Pack> resources_;
  List<int> imgIds_, sebIds_, costs_;
  List<String> names_;
};

}  // namespace merrow
