#pragma once

#include "ui/forms/OnDrawData.h"
#include "ui/layout/LayoutForm.h"

namespace merrow {

// The layout that shows an attraction's vehicle, with arrows to the other designs.
class SubFormAttractionSetting : public LayoutForm {
 public:
  static constexpr Key::ID kOkKey = Key::ID::_0, kPreviousKey = Key::ID::_3, kNextKey = Key::ID::_4,
                           kChooserKey = Key::ID::USER1;

 protected:
  Layout Declare() override;
  virtual void OnDrawVehicle(const OnDrawData& at) {}

  String name_ = u"";
  int popularity_ = 0;
  bool vehicleVisible_ = false;  // Otherwise the thumbnail stands in, and there is no design row.
  int thumbImgId_ = -1;
  String vehicleName_ = u"";
  bool isNew_ = false;
  String designText_ = u"";
  bool designArrowsVisible_ = false;
  String footerText_ = u"";
  bool buttonVisible_ = false;  // The OK button, which closes the screen as Back does.

 private:
  Element DesignRow();
};

}  // namespace merrow
