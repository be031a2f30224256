#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// The window of the point shop: its goods, and a line on the selected one.
class SubFormShop : public LayoutForm {
 protected:
  Layout Declare() override;

  List<String> names_;
  List<int> ownNums_;  // The pieces that the shop has left.
  List<int> imageIds_, prices_, pointFrames_, priceImgIds_, nameColors_, affinityFrames_;
  List<bool> soldoutVisibles_;
  bool affinityVisible_ = false;

  bool infoVisible_ = false;
  String explain_ = u"";
  int selectedOwnNum_ = 0, selectedLevel_ = 0;

 private:
  Element Row();
  Element Details();
};

}  // namespace merrow
