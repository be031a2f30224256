#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

class GoodsData;

// Asks how many pieces of some goods to buy, and buys them with points.
class SubFormPurchaseSub : public LayoutForm {
 public:
  static constexpr Key::ID kBuyKey = Key::ID::_0, kFewerKey = Key::ID::_1, kMoreKey = Key::ID::_2;

  explicit SubFormPurchaseSub(int goodsId);

  bool OnTouch(Key::ID key) override;
  using LayoutForm::OnTouch;

 protected:
  Layout Declare() override;

 private:
  Element Quantity();
  Element Payment();
  bool CanAfford() const;

  GoodsData& goods_;
  int num_ = 1;
};

}  // namespace merrow
