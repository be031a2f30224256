#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// The layout of the list of bonuses for a facility at its highest level.
class SubFormAttractionBonus : public LayoutForm {
 protected:
  Layout Declare() override;

  String facilityName_ = u"";
  List<int> bonusIds_;
  List<String> names_;
  List<bool> owned_;

 private:
  Element Row();
};

}  // namespace merrow
