#pragma once

#include "park/tables/BaseData.h"

namespace merrow {

// One page of the manual. The table's length is the number of pages.
class ManualData : public BaseData {
 public:
  // Columns
  String text;

 protected:
  void ReadColumns(StringArrayStream& cells) override;
};

}  // namespace merrow
