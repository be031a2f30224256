#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// A list of goods, or of shop items, over the details of the selected one.
class SubFormGoodsList : public LayoutForm {
 public:
  // Each state is the frame of its number. Remove is the goods state for a list that offers to take goods away: the
  // explanation and the effect line lie as for the removal text, and there is no gauge.
  enum TimeLineEventId { Goods, Remove, Item, MAX_ID };
  enum FOCUS { GOODS_LIST = 7, ITEM_LIST = 129 };

 protected:
  Layout Declare() override;

  String title_ = u"", shopName_ = u"";

  List<String> goodsNames_;
  List<int> goodsImgIds_, goodsOwnNums_, levelValues_, compatiFrames_, nameColors_;
  List<bool> isNews_;
  List<bool> isRemoves_;  // The row is a command, and shows only its name.
  int initialSelected_ = -1;

  bool infoVisible_ = false, removeVisible_ = false;
  String explain_ = u"";
  int price_ = 0, compatiFrame_ = 0, effectFrame_ = 0, effectValue_ = 0, stockNum_ = 0;
  float gaugeValue_ = 0;

 private:
  Element GoodsRows();
  Element ItemRows();
  Element Details();
  Element GoodsDetails();
};

}  // namespace merrow
