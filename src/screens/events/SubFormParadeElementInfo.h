#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// The card of a float or a character of the parade.
class SubFormParadeElementInfo : public LayoutForm {
 protected:
  static constexpr Key::ID kToggleKey = Key::ID::_1;

  Layout Declare() override;
  virtual void OnDrawParadeCast(Graphics& g, int x, int y) {}

  String name_, explain_, buttonText_;
  int volume_ = 0, volumeImgId_ = 0, seasonFrame_ = 0, vehicleImgId_ = 0, popularity_ = 0, capacityNum_ = 0;
  bool isVehicle_ = false, isSelected_ = false;
  bool buttonVisible_ = false, buttonEnable_ = false;

 private:
  Element Portrait();
};

}  // namespace merrow
