/*
 * Turns building events into their effects on the park. A started construction clears the
 * facility's new mark and refreshes the menus; a completed one plays a sound, raises the built
 * count and may bring up season events or shows. Every completion then passes through
 * NoteFirstCompletions, which sets save flags for firsts and ties each to a place and a facility.
 * AddEvents has to run before events reach these handlers.
 */
#include "framework/base/Log.h"
#include "park/state/AppData.h"
#include "park/state/SaveIndex.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/FacilityData.h"
#include "park/tables/SeasonEventData.h"
#include "park/tables/ShowData.h"
#include "park/util/Sounds.h"
#include "park/world/EventManager.h"
#include "park/world/Events.h"
#include "park/world/MapChip.h"

namespace merrow {
namespace {

// The first of each big thing gets a jingle.
bool IsLandmark(const ChipData& chip) {
  return chip.subcategory == ChipSubcategory::Attraction || chip.category == ChipCategory::Zone ||
         chip.type == ChipType::Parade;
}

bool HasGoal(const ChipData& chip) {
  return chip.type == ChipType::HauntedHouse || chip.type == ChipType::Maze || chip.type == ChipType::CaveZone;
}

}  // namespace

void AppData::AddEvents() {
  // Clearing first makes a repeated call replace the listeners instead of doubling them.
  parkEvents_.Clear();
  parkEvents_.Add(EventManager::Add<ConstructionStartedEvent>(
      [this](const ConstructionStartedEvent& e) { OnConstructionStarted(e.ChipDataId); }));
  parkEvents_.Add(EventManager::Add<ConstructionCompletedEvent>(
      [this](const ConstructionCompletedEvent& e) { OnConstructionCompleted(e.ChipDataId, e.Location); }));
}

void AppData::SetSaveFlag(GameFlag flag, int facilityId, const Location& location, bool value) {
  SetSaveFlag(flag, value);
  // Taking a flag back leaves the recorded place and the latest facility as they were.
  if (!value) return;
  FlagFacilities_.Set(flag, MapChip::ToIsometricViewCenter(location));
  latestFacilityId_ = facilityId;
}

void AppData::OnConstructionStarted(int chipDataId) {
  if (FacilityData* facility = Data::Chip[chipDataId].GetFacilityData()) facility->new_ = false;
  requestUpdateMenuStates_ = true;
}

void AppData::OnConstructionCompleted(int chipDataId, const Location& location) {
  const ChipData& chip = Data::Chip[chipDataId];
  if (FacilityData* facility = chip.GetFacilityData()) {
    // The count has to be read before AddBuiltCount below, or the first landmark would not be seen
    // as the first.
    if (IsLandmark(chip) && facility->TotalBuiltCount == 0) {
      PlayJingle(Jingle::Joy4);
    } else {
      PlaySe(Se::Place);
    }
    facility->AddBuiltCount();
    if (facility->researchId >= 0) SeasonEventData::FindEvents();
    if (chip.type == ChipType::Stage) ShowData::FindShows();
  }
  NoteFirstCompletions(chip, location);
}

void AppData::NoteFirstCompletions(const ChipData& chip, const Location& location) {
  const FacilityData* facility = chip.GetFacilityData();
  // -1 stands for a chip without facility data; DisposePark resets latestFacilityId_ to the same
  // value.
  const int facilityId = facility ? facility->id : -1;
  const auto note = [&](GameFlag flag, const String& logLine) {
    // A flag already set ends it here, so the place recorded for the first one is not overwritten
    // by later ones.
    if (CheckSaveFlag(flag)) return;
    SetSaveFlag(flag, facilityId, location, true);
    Log::Print(logLine);
  };

  if (chip.type == ChipType::Parade) note(GameFlag::FirstParadeCourseCompleted, u"##初のﾊﾟﾚｰﾄﾞｺｰｽが完成##");
  if (facility && facility->Check(FacilityData::FLAG_GOODS)) note(GameFlag::FirstShopCompleted, u"##初のｼｮｯﾌﾟが完成##");
  if (facility && facility->GetTabCategory() == TabCategory::Zone)
    note(GameFlag::FirstZoneCompleted, u"##初のｿﾞｰﾝが完成##");
  if (HasGoal(chip)) note(GameFlag::FirstGoalCompleted, u"##初のｺﾞｰﾙがある施設が完成##");

  // An attraction completes piece by piece; it earns one step of this ladder, however many pieces it has.
  if (chip.subcategory != ChipSubcategory::Attraction || facilityId == latestFacilityId_) return;
  latestFacilityId_ = facilityId;
  const bool isCourse = chip.category == ChipCategory::Course;
  // One completion climbs at most one step. If three courses with different facilities finish in
  // turn, the first sets FirstAttractionCompleted, the second FirstCourseCompleted, and the third
  // FirstHeightCourseCompleted, provided its height can change.
  if (!CheckSaveFlag(GameFlag::FirstAttractionCompleted)) {
    note(GameFlag::FirstAttractionCompleted, u"##初のｱﾄﾗｸｼｮﾝが完成##");
  } else if (isCourse && !CheckSaveFlag(GameFlag::FirstCourseCompleted)) {
    note(GameFlag::FirstCourseCompleted, u"##初のコースｱﾄﾗｸｼｮﾝが完成##");
  } else if (isCourse && chip.CanHeightChange()) {
    note(GameFlag::FirstHeightCourseCompleted, u"##高さ変更ｱﾄﾗｸｼｮﾝが完成##");
  }
}

}  // namespace merrow
