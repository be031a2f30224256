#pragma once

#include "park/tables/BaseData.h"

namespace merrow {

// What it takes to rise from the park rank `id` to the next.
class RankData : public BaseData {
 public:
  static constexpr int CONDITION_NUM = 5;

  int reward = 0;
  ScriptLines rewardScript;
  ScriptLines termScript;   // One line a condition.
  Array<String> termTexts;  // "<v0>" stands for the target.
  Array<int> talkIds;       // -1 is none.

  // How many of the current rank's conditions hold; 0 at the top rank.
  static int RankUpCount();
  static bool CanRankUp() { return RankUpCount() >= CONDITION_NUM; }

 protected:
  void ReadColumns(StringArrayStream& cells) override;
};

}  // namespace merrow
