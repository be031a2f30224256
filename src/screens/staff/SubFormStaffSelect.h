#pragma once

#include "screens/staff/StaffCard.h"
#include "ui/layout/LayoutForm.h"

namespace merrow {

// A strip of applicants along the bottom of the park view, with the fee and the effect of the selected one.
class SubFormStaffSelect : public LayoutForm {
 protected:
  static constexpr int LIST_Y_PORTRAIT = -48;
  static constexpr int LIST_Y_LANDSCAPE = -4;

  Layout Declare() override;

  List<StaffCard> applicants_;
  StaffCard selected_;  // Blank without a selection.
  String helpMessage_;
  int helpAlpha_ = kOpaque;
  int moneyImgId_ = -1;

 private:
  Element HelpLine();
  Element Applicants();
  Element FeePanel();
  Element Arrow(int firstFrame);
};

}  // namespace merrow
