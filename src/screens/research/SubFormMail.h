#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// A sheet of letter paper with its sender at the foot, and a button for the present that came with it.
class SubFormMail : public LayoutForm {
 protected:
  static constexpr Key::ID kWindowKey = Key::ID::_0, kRewardKey = Key::ID::_1, kCloseKey = Key::ID::_2;
  static constexpr int kLetterUid = 6;

  Layout Declare() override;

  String title_, message_, charaName_;
  int charaImageId_ = -1;
  int charaSebId_ = -1;
  bool customerVisible_ = false;  // The sender is a kind of guest, and not a character of the story.
  bool rewardVisible_ = false;
  // The page is whole and no present waits on it. The letter paper has no mark that shows it.
  bool nextVisible_ = false;

 private:
  Element RewardButton();
};

}  // namespace merrow
