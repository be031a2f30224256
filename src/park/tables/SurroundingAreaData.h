#pragma once

#include "park/tables/BaseData.h"

namespace merrow {

// The park popularity at which the scenery around an area takes its evolved pictures.
class SurroundingAreaData : public BaseData {
 public:
  // Columns
  int areaId = 0;
  int evolutionPopularity = 0;

  // The park's state
  bool Evolved = false;

  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 protected:
  void ReadColumns(StringArrayStream& cells) override;
};

}  // namespace merrow
