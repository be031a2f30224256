#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// A mascot beside the question whether to nominate it, with the two answers.
class SubFormMascotConfirmation : public LayoutForm {
 protected:
  static constexpr Key::ID kYesKey = Key::ID::_0, kNoKey = Key::ID::_1;

  Layout Declare() override;

  String mascotName_ = u"";
  int mascotImgId_ = 0;
};

}  // namespace merrow
