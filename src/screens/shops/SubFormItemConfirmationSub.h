#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

class FacilityData;
class GoodsData;

// Asks whether to use an item on a shop. It only answers; the caller uses the item.
class SubFormItemConfirmationSub : public LayoutForm {
 public:
  enum class Result { Default = -1, Yes = 1 };

  SubFormItemConfirmationSub(const FacilityData& facility, const GoodsData& goods)
      : facility_(facility), goods_(goods) {}

  bool OnTouch(Key::ID key) override;
  using LayoutForm::OnTouch;

 protected:
  Layout Declare() override;

 private:
  const FacilityData& facility_;
  const GoodsData& goods_;
};

}  // namespace merrow
