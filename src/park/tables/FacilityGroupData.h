#pragma once

#include "park/tables/BaseData.h"

namespace merrow {

// A set of facilities that other rows refer to as one.
class FacilityGroupData : public BaseData {
 public:
  // Columns
  String name;
  Array<int> facilityIds;

  // How many entries stand in the park. The entrance expansion always does.
  int GetBuiltCount() const;

 protected:
  void ReadColumns(StringArrayStream& cells) override;
};

}  // namespace merrow
