#pragma once

#include "park/tables/BaseData.h"

namespace merrow {

// A reason for going home, and the chance that some facility changes the visitor's mind.
class ReturnReasonData : public BaseData {
 public:
  static constexpr int FLAG_COLLECT_TRASH_WHEN_RECOVERY = 1;

  // Columns
  String name;
  int iconSebFrame = 0;
  int timelineId = 0;       // The WishText row posted the first time; -1 for none.
  int facilityGroupId = 0;  // Where a leaving visitor may stop instead.
  int rateOfStopBy = 0;
  int rateOfRecovery = 0;
  Array<int> statusRecoveryValues;
  String explain;

  // The park's state
  int Stock = 0;  // Visitors who have left for this reason.
  int DailyTotal = 0;
  int TimelinePostCount = 0;

  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 protected:
  void ReadColumns(StringArrayStream& cells) override;
};

}  // namespace merrow
