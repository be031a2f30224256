#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// A park under drifting clouds, the game's logo, and the buttons that lead to the save slots.
class SubFormTitle : public LayoutForm {
 protected:
  static constexpr Key::ID kStartKey = Key::ID::_0;
  static constexpr Key::ID kContinueKey = Key::ID::_1;
  static constexpr Key::ID kNewGameKey = Key::ID::_3;

  Layout Declare() override;

  bool showStartButton_ = true;
  bool showNewGameButton_ = false;
  bool showContinueButton_ = false;
  // From the bottom edge of the view.
  int newGameY_ = 0;
  int continueY_ = 0;
  String dataNameText_;
  String appVerText_;
  String textTitle_ = u"";
  bool subTitleVisible_ = false;
  bool isCapturing_ = false;

 private:
  Element StartButton(Key::ID key, const String& caption, int touchMargin);
  Element ContinueButton();
  Element SubTitle();
};

}  // namespace merrow
