#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// The VIPs' portraits above a row for each.
class SubFormVipSelect : public LayoutForm {
 protected:
  static constexpr int kShownVips = 4;

  Layout Declare() override;

  List<int> charaImgIds_, invitationsNums_;
  List<String> charaNames_, explains_;
  int selected_ = 0;

 private:
  Element Portrait(int vip);
  Element Row();
};

}  // namespace merrow
