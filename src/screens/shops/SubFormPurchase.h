#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// A window with goods, the number to buy with its arrows, and the points that it costs.
class SubFormPurchase : public LayoutForm {
 public:
  static constexpr Key::ID kBuyKey = Key::ID::_0, kFewerKey = Key::ID::_1, kMoreKey = Key::ID::_2;

 protected:
  Layout Declare() override;
  // What the behaviour knows of the goods and the points on hand; the layout alone has none to sell.
  virtual bool CanAfford() const { return false; }
  virtual int InventoryNum() const { return 0; }

  String goodsName_ = u"";
  int iconImgId_ = 0;
  int unitPrice_ = 0;
  int pointSebFrame_ = 0;
  int num_ = 1;

 private:
  Element Quantity();
  Element Payment();
};

}  // namespace merrow
