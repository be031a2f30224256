#pragma once

#include "park/tables/BaseData.h"

namespace merrow {

class ChipData;

// A size of parade, by ascending length of its course.
class ParadeData : public BaseData {
 public:
  int range = 0;     // The cells from which it applies.
  int capacity = 0;  // In the elements' volume.
  int unitMax = 0;

  static ChipData* GetChipData();
  // In cells; 0 without a parade course.
  static int GetCourseLength();
  // With the bonus from research.
  static int GetCapacity(int courseLength);

 protected:
  void ReadColumns(StringArrayStream& cells) override;
};

}  // namespace merrow
