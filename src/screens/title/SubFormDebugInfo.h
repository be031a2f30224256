#pragma once

#include "ui/forms/OnDrawData.h"
#include "ui/layout/LayoutForm.h"

namespace merrow {

class Parts_LevelGaugeSub;

// A picture and a level, a list of values with a minus and a plus button each, and one button below.
class SubFormDebugInfo : public LayoutForm {
 public:
  SubFormDebugInfo();
  ~SubFormDebugInfo() override;

 protected:
  static constexpr Key::ID kButtonKey = Key::ID::USER1;

  Layout Declare() override;
  virtual void OnDrawStars(const OnDrawData& at) {}

  String title_;
  String name_;
  bool thumbnailVisible_ = false;
  int thumbnailImgId_ = 0;
  bool charaVisible_ = false;
  int charaImgId_ = 0;
  int level_ = 0;
  Ref<Parts_LevelGaugeSub> parts_LevelGauge_;

  // By row. Stars are drawn in place of the value.
  List<String> paramNames_;
  List<int> paramValues_;
  List<bool> starVisibles_;

  bool buttonVisible_ = false;
  bool buttonValid_ = false;
  String buttonText_;
  int buttonAlpha_ = kOpaque;

 private:
  Element Parameters();
};

}  // namespace merrow
