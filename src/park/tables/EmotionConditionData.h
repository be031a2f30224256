#pragma once

#include "park/tables/BaseData.h"
#include "park/util/EnumData.h"

namespace merrow {

// A threshold on an attraction's speed or height, to which facility rows refer.
class EmotionConditionData : public BaseData {
 public:
  static constexpr int RULE_OVER = 0;
  static constexpr int RULE_UNDER = 1;

  // Columns
  EmotionConditionType type = EmotionConditionType::NONE;
  int value = 0;
  int rule = 0;

 protected:
  void ReadColumns(StringArrayStream& cells) override;
};

}  // namespace merrow
