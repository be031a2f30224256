#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// A window in which a message is typed out above its speaker and a name plate.
class SubFormTalk : public LayoutForm {
 protected:
  static constexpr int kMessageUid = 6;
  static constexpr Key::ID kWindowKey = Key::ID::_0;

  Layout Declare() override;

  String message_;
  String charaName_;
  int charaImageId_ = 0;
  int charaSebId_ = 0;
  bool customerVisible_ = false;  // The speaker is a guest, not an event character.
  bool nextVisible_ = false;
  int windowY_ = 0;
};

}  // namespace merrow
