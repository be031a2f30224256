#pragma once

#include "screens/staff/StaffCard.h"
#include "ui/layout/LayoutForm.h"

namespace merrow {

// A cast member's portrait, fees and abilities, above the buttons for an employee or for an applicant.
class SubFormStaffInfo : public LayoutForm {
 protected:
  static constexpr Key::ID kReplaceKey = Key::ID::_1;
  static constexpr Key::ID kContractKey = Key::ID::_2;  // Hires or dismisses.

  Layout Declare() override;

  StaffCard card_;
  String buttonText_;
  int contractImgId_ = -1;
  bool isApplicant_ = false;

 private:
  Element Portrait();
  Element ExplanationBar();
};

}  // namespace merrow
