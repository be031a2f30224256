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
  // The layout made on its own holds no VIPs, and shows only its window.
  bool HasVip(int vip) const { return vip < charaImgIds_.Count(); }
};

}  // namespace merrow
