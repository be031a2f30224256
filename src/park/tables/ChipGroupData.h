#pragma once

#include "park/tables/BaseData.h"
#include "park/util/EnumData.h"

namespace merrow {

// A list of chips: what a zone may hold, or what one build command offers.
class ChipGroupData : public BaseData {
 public:
  // Columns
  ChipGroupCategory category = ChipGroupCategory::NONE;
  Array<int> chipIds;

 protected:
  void ReadColumns(StringArrayStream& cells) override;
};

}  // namespace merrow
