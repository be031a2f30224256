#pragma once

#include "park/tables/BaseData.h"

namespace merrow {

// An option of the yearly construction budget.
class WorkerData : public BaseData {
 public:
  // Columns
  String name;  // Its placeholder takes `additionalWorkersNum`.
  int additionalWorkersNum = 0;
  Array<int> cost;  // By equipment level.

 protected:
  void ReadColumns(StringArrayStream& cells) override;
};

}  // namespace merrow
