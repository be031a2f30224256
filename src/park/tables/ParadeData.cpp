/*
 * Finds the length of the park's parade course and the volume that a parade on it may have. The
 * length picks a size row, and the parade power researched for the course then raises that row's
 * capacity. The rows must ascend by range, since the last one that fits wins.
 */
#include "park/tables/ParadeData.h"

#include "park/state/AppData.h"
#include "park/systems/CourseSystem.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/ResearchData.h"
#include "park/tables/SubjectData.h"
#include "park/util/Define.h"
#include "park/util/StringArrayStream.h"
#include "park/world/World.h"

namespace merrow {

void ParadeData::ReadColumns(StringArrayStream& cells) {
  range = cells.GetInt();
  capacity = cells.GetInt();
  unitMax = cells.GetInt();
  flag = cells.GetInt();
}

ChipData* ParadeData::GetChipData() { return Data::Chip.Find(Define::PARADE_COURSE_CHIP_DATA_ID); }

int ParadeData::GetCourseLength() {
  const CourseSystem& courses = AppData::GetInstance().GetWorld().GetSystem<CourseSystem>();
  for (const ChipData& chip : Data::Chip) {
    // The first parade chip that has been laid decides the length; others are not added.
    if (chip.IsParade() && CourseSystem::Exists(chip.id)) return courses.MeasureCourseRange(chip);
  }
  return 0;
}

int ParadeData::GetCapacity(int courseLength) {
  const ParadeData* size = Data::Parade.FindLast([&](const ParadeData& row) { return row.range <= courseLength; });
  const int base = size ? size->capacity : 0;

  const ResearchData* research = Require(GetChipData()).GetResearchData();
  const int stars = research ? research->GetSpecial(SpecialPowerType::Parade) : 0;
  const SubjectData* subject = stars > 0 ? research->GetSubjectByType(SpecialPowerType::Parade) : nullptr;
  if (!subject || subject->effectValues.IsNullOrEmpty()) return base;
  // Stars beyond the list take its last entry: 3 stars with effects 10 and 20 give a bonus of 20,
  // so a base of 50 becomes 60.
  const int bonus = subject->effectValues[std::min(stars, subject->effectValues.Length()) - 1];
  return base * (100 + bonus) / 100;
}

}  // namespace merrow
