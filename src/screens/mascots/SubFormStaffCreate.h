#pragma once

#include "park/rules/MascotDraft.h"
#include "ui/layout/LayoutForm.h"

namespace merrow {

// A new mascot's card, with a name button and arrows that spread points over its parameters.
class SubFormStaffCreate : public LayoutForm {
 protected:
  static constexpr Key::ID kOkKey = Key::ID::_0, kNameKey = Key::ID::_1;

  Layout Declare() override;

  int ParamNum(int param) const;
  bool CanRaise(int param) const;
  bool CanLower(int param) const { return plusNums_[param] > 0; }

  String name_ = u"";
  int charaImgId_ = 0;
  String facilityName_ = u"0";
  int facilityIconFrame_ = 0;
  int popularity_ = 0;

  MascotParams paramOrgValues_{}, plusNums_{};
  int pointLeft_ = 0;
  bool buttonVisible_ = false;  // OK, in place of the hint.

  int bonusNum_ = 0;
  bool bonusVisible_ = false;
  bool effectVisible_ = false;
  int effectFrame_ = 0;

 private:
  List<Element> Profile();
  Element ParamRow(int param);
  Element Stepper(int param);
  Element PointsBox();
};

}  // namespace merrow
