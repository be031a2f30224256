#pragma once

#include "screens/shops/SubFormItemConfirmation.h"

namespace merrow {

class FacilityData;
class GoodsData;

// Asks whether to use an item on a shop. It only answers; the caller uses the item.
class SubFormItemConfirmationSub : public SubFormItemConfirmation {
 public:
  enum class Result { Default = -1, Yes = 1 };

  SubFormItemConfirmationSub(const FacilityData& facility, const GoodsData& goods);

  bool OnTouch(Key::ID key) override;
  using SubFormItemConfirmation::OnTouch;
};

}  // namespace merrow
