#pragma once

#include "park/util/EnumData.h"
#include "park/world/SystemBase.h"

namespace merrow {

class ChipData;

// The directory of the park's courses.
class CourseSystem : public SystemBase {
 public:
  // Null when there is none.
  CourseComponent* FindByChipDataId(int chipDataId) const;
  CourseComponent* FindByChipType(ChipType type) const;
  // In the current world.
  static bool Exists(int chipDataId);
  // In cells; 0 when there is none.
  int MeasureCourseRange(const ChipData& chipData) const;

  // What the course's steps above the lowest height cost to raise.
  static int CalcRefundAmount(const CourseComponent& course);
  // Offers that money for lowering the course again. `onReset` runs if the player accepts.
  void ShowDialogToResetCourseHeight(CourseComponent& course, std::function<void()> onReset = nullptr);
  // Unless it is being moved, its pieces go back into stock.
  void DestroyAllOfCourse(int chipDataId, bool isReplace);
};

}  // namespace merrow
