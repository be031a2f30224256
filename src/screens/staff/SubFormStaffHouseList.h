#pragma once

#include "screens/staff/StaffHouseForm.h"

namespace merrow {

// A queue of applicants above a grid of the staff houses, and a hint.
class SubFormStaffHouseList : public StaffHouseForm {
 protected:
  static constexpr int kNoSparkle = 3;  // The sheet's blank frame.

  using StaffHouseForm::StaffHouseForm;

  Layout Declare() override;
  // At the place of the first.
  virtual void OnDrawApplicants(Graphics& g, int x, int y) {}

  List<int> applicantIds_;
  List<int> effectFrames_;
  String hintText_ = u"";

 private:
  Element HousePanel();
};

}  // namespace merrow
