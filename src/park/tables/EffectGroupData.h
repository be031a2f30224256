#pragma once

#include "park/tables/BaseData.h"

namespace merrow {

// The images from which a visitor's emotion effect is picked at an attraction or zone.
class EffectGroupData : public BaseData {
 public:
  // Columns
  int res = 0;
  Array<int> imgIds;

 protected:
  void ReadColumns(StringArrayStream& cells) override;
};

}  // namespace merrow
