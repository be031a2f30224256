/*
 * Finds courses by scanning the world's course entities, and builds the other operations on that
 * scan or on a course passed in. No result is cached, so each lookup walks the entities again
 * until the first match. Resetting the height asks the player first and finishes in the dialog's
 * callback, while destruction happens at once and ends with a CourseDestroyEvent.
 */
#include "park/systems/CourseSystem.h"

#include "park/components/CourseComponent.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"
#include "park/tables/AttractionData.h"
#include "park/tables/ChipData.h"
#include "park/tables/DialogData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/ResearchData.h"
#include "park/util/Format.h"
#include "park/world/Map.h"
#include "park/world/World.h"

namespace merrow {
namespace {

template <class Predicate>
CourseComponent* FindCourse(const SystemBase& system, Predicate matches) {
  for (const Ref<Entity>& entity : system.GetEntities(EntityType::Course)) {
    if (auto& course = entity->Require<CourseComponent>(); matches(course)) return &course;
  }
  return nullptr;
}

}  // namespace

CourseComponent* CourseSystem::FindByChipDataId(int chipDataId) const {
  return FindCourse(*this, [&](const CourseComponent& course) { return course.ChipDataId() == chipDataId; });
}

CourseComponent* CourseSystem::FindByChipType(ChipType type) const {
  return FindCourse(*this, [&](const CourseComponent& course) { return course.GetChipData().type == type; });
}

bool CourseSystem::Exists(int chipDataId) {
  return World::Current().GetSystem<CourseSystem>().FindByChipDataId(chipDataId) != nullptr;
}

int CourseSystem::MeasureCourseRange(const ChipData& chipData) const {
  const CourseComponent* course = FindByChipDataId(chipData.id);
  return course ? course->Length() : 0;
}

int CourseSystem::CalcRefundAmount(const CourseComponent& course) {
  const ChipData& chipData = course.GetChipData();
  const int minHeight = Require(chipData.GetAttractionData()).MinHeight();
  int steps = 0;
  // Cells below the attraction's minimum height count as 0 and don't reduce the sum. With a
  // minimum of 1, heights 1, 3 and 4 give 0 + 2 + 3 = 5 steps, each priced at the chip's raise
  // cost.
  for (const Location& cell : course.Locations()) steps += std::max(cell.Hi - minHeight, 0);
  return steps * chipData.CalcHeightRaiseCost();
}

void CourseSystem::ShowDialogToResetCourseHeight(CourseComponent& course, std::function<void()> onReset) {
  const int refund = CalcRefundAmount(course);
  const String question = DialogData::Get(DialogData::ResetHeightConfirm, 0, YEN(refund));
  // The callback keeps a Ref to the course and checks IsAttached(), because the course may be gone
  // by the time the player answers. The refund is captured as well, so the sum paid is the one
  // shown in the question.
  ParkHost::Current().AskYesNo(question, [course = Ref(&course), refund, onReset = std::move(onReset)](bool yes) {
    if (!yes || !course->IsAttached()) return;
    Apdat().AddMoney(refund, RecordType::Unknown);
    course->ResetCourseHeight();
    if (onReset) onReset();
  });
}

void CourseSystem::DestroyAllOfCourse(int chipDataId, bool isReplace) {
  const CourseComponent* course = FindByChipDataId(chipDataId);
  if (!course) return;

  const ChipData& chipData = course->GetChipData();
  if (!isReplace) {
    // The pieces that came with the first build were never taken from the stock.
    FacilityData& facility = Require(chipData.GetFacilityData());
    // With 12 ground cells and an initialRange of 4, the stock gains 12 and loses 4, a net 8.
    facility.AddStock(course->GroundLocations().Count());
    if (const ResearchData* research = chipData.GetResearchData()) facility.SubStock(research->initialRange);
  }
  for (const Location cell : course->GroundLocations()) GetMap().Destroy(cell, chipData.layer, true);
  // The cells are read from the component, so the map is cleared before its entity is destroyed.
  course->GetEntity().Destroy();
  SendEvent(CourseDestroyEvent{chipDataId});
}

}  // namespace merrow
