#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// A park under drifting clouds, the game's logo, and the buttons that lead to the save slots.
class SubFormTitle : public LayoutForm {
 public:
  // Where the logo stands in the view as last drawn; none before it is.
  std::optional<editor::Rect> LogoBounds() const;

 protected:
  static constexpr int kLogoUid = 16;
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
  bool logoHidden_ = false;  // Under a window that would cut it.

 private:
  mutable std::optional<editor::Rect> logoBounds_;

  Element StartButton(Key::ID key, const String& caption, int touchMargin);
  Element ContinueButton();
  Element SubTitle();
};

}  // namespace merrow
