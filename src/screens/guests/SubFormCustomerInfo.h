#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// The profile of a kind of visitor: its picture, likes and wishes.
class SubFormCustomerInfo : public LayoutForm {
 protected:
  static constexpr int kShownWishes = 2;

  Layout Declare() override;

  String title_, name_, explain_, mascotName_;
  int charaImgId_ = 0, mascotImgId_ = 0;
  int memberNum_ = 0;
  int infraFrame_ = -1;  // The icon of its transport, if it has one.
  bool fanVisible_ = false, mascotVisible_ = false;
  List<String> emotionNames_, wishNames_;
  List<int> emotionFrames_;
  List<bool> wishOkVisibles_;

 private:
  Element Headcount();
  Element Wishes();
  Element Feelings();
  Element Mascot();
};

}  // namespace merrow
