#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

class AttractionData;
class VehicleData;

// A strip of vehicle designs, each on a card with its name.
class SubFormAttractionDesign : public LayoutForm {
 protected:
  Layout Declare() override;

  // The attraction whose designs the rows are; without one there are none.
  AttractionData* attraction_ = nullptr;
  List<int> designs_;

 private:
  Element Cell();
  const VehicleData& VehicleAt(int cell) const;
};

}  // namespace merrow
