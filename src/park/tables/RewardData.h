#pragma once

#include "park/tables/BaseData.h"

namespace merrow {

// The prize money of the annual ranking, from the last places to the first.
class RewardData : public BaseData {
 public:
  int rankTerm = 0;  // The best place to which it applies.
  int value = 0;
  ScriptLines rewardScript1;  // Before the money is given.
  ScriptLines rewardScript2;  // After.

  // Null when the place earns nothing.
  static RewardData* FindByPlace(int place);

 protected:
  void ReadColumns(StringArrayStream& cells) override;
};

}  // namespace merrow
