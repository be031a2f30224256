/*
 * Keeps all works in one list: the start methods add to it, OnUpdate advances each work and then
 * drops the completed ones, and events extend or cancel works by chip row. Several works can share
 * a row, so code that needs a live one goes through FindRunning rather than FindConstruction.
 * Extensions collect the chips that already stand and then take the ordinary start path, which
 * either restarts a running work or makes a new one.
 */
#include "park/systems/ConstructionSystem.h"

#include <algorithm>

#include "framework/data/StreamUtil.h"
#include "park/components/AttractionComponent.h"
#include "park/components/ChipComponent.h"
#include "park/components/CourseComponent.h"
#include "park/components/ZoneComponent.h"
#include "park/state/AppData.h"
#include "park/systems/AreaSystem.h"
#include "park/systems/AttractionSystem.h"
#include "park/systems/CourseSystem.h"
#include "park/systems/ZoneSystem.h"
#include "park/tables/AreaData.h"
#include "park/tables/Data.h"
#include "park/tables/DataQuerySystem.h"
#include "park/util/LocationUtil.h"
#include "park/world/Area.h"
#include "park/world/Construction.h"
#include "park/world/Map.h"

namespace merrow {

using Work = Ref<ConstructionBase>;

void ConstructionSystem::OnCreate() {
  AddEvent(&ConstructionSystem::OnHeightChanged);
  AddEvent(&ConstructionSystem::OnStateChanged);
  AddEvent(&ConstructionSystem::OnAttractionDestroy);
  AddEvent(&ConstructionSystem::OnZoneDestroy);
}

// --- Starting

void ConstructionSystem::StartConstruction(const Chips& chips, const ChipData& chipData, bool isCommand,
                                           bool isReplace) {
  // Other kinds of chip get a new work every time, even while one of the same row is running.
  // isReplace reaches only a new work; Restart is not told of it.
  if (!isCommand && (chipData.IsAttraction() || chipData.IsCourse() || chipData.IsZone())) {
    // A work that has ended will never release its chips again, so only a running one may take more.
    const List<Work> running = FindRunning(chipData.id);
    if (!running.IsEmpty()) return running.First()->Restart(chips);
  }
  const auto work = New<Construction>(chips, chipData, isReplace);
  // Started before it is listed, so a search made while Start runs does not find this work yet.
  work->Start();
  constructions_.Add(work);
}

void ConstructionSystem::StartConstruction(Entity* chip, const ChipData& chipData, bool isCommand, bool isReplace) {
  StartConstruction(Chips{chip}, chipData, isCommand, isReplace);
}

void ConstructionSystem::StartExtensionConstruction(const Chips& chips, const ChipData& chipData, bool isReplace) {
  Chips all = chips;
  all.AddRange(EnumerateExtensionExtraChips(chipData));
  // Passing false for isCommand is what lets the chips join a work already running.
  StartConstruction(all, chipData, false, isReplace);
}

// Looks the row up as attraction, course and zone in turn; a row that is none of these, or does
// not stand yet, adds nothing. The list may hold nulls where a cell has no such chip.
ConstructionSystem::Chips ConstructionSystem::EnumerateExtensionExtraChips(const ChipData& chipData) const {
  const Map& map = GetMap();
  Chips chips;
  if (const AttractionComponent* attraction = GetSystem<AttractionSystem>().TryFindByChipDataId(chipData.id)) {
    // A tower brings every chip in each cell of its rectangle, six cells for one of 2 by 3; other
    // attractions bring only the chips on their entrance sidewalk.
    if (chipData.IsTower()) {
      for (const Location& cell : LocationUtil::EnumerateLocationsInRect(attraction->GetRect()))
        chips.AddRange(map.EnumerateChips(cell));
    } else {
      chips.AddRange(attraction->EnumerateChipsOnEntranceSidewalk());
    }
  }
  if (const CourseComponent* course = GetSystem<CourseSystem>().FindByChipDataId(chipData.id)) {
    for (const Location& cell : course->GroundLocations()) chips.Add(map.GetChip(chipData, cell));
    if (chipData.IsParade()) chips.AddRange(map.EnumerateChipEntitiesByType(ChipType::ParadeCourseGate));
  }
  if (const ZoneComponent* zone = GetSystem<ZoneSystem>().TryFindByChipDataId(chipData.id)) {
    for (const Location& cell : zone->EnumerateLocations()) chips.Add(map.GetMapChip(cell));
  }
  return chips;
}

void ConstructionSystem::RestartCourseConstruction(const ChipData& chipData, bool isReplace) {
  // Does nothing unless a work of this row is listed. With no new chips given, the work covers
  // just those still standing.
  if (chipData.IsCourse() && FindConstruction(chipData.id)) StartExtensionConstruction({}, chipData, isReplace);
}

void ConstructionSystem::RestartZoneConstruction(const ChipData& chipData, bool isReplace) {
  if (chipData.IsZone() && FindConstruction(chipData.id)) StartExtensionConstruction({}, chipData, isReplace);
}

bool ConstructionSystem::StartInfraConstruction(const AreaData& areaData) {
  if (areaData.isUnlocked() || areaData.IsInDevelopment()) return false;
  const Area* area = GetSystem<AreaSystem>().TryFindInfraArea(areaData.GetAreaId().GetInfraAreaId());
  if (!area) return false;

  Chips chips;
  for (const Location& cell : area->Locations()) chips.Add(GetMap().GetMapChip(ChipType::Undeveloped, cell));
  // All infra works are made with the Undeveloped row, so a chip row cannot tell them apart;
  // FindInfraConstruction compares the area instead.
  const auto work =
      New<InfraConstruction>(chips, Require(DataQuerySystem::GetChipDataByType(ChipType::Undeveloped)), areaData);
  work->Start();
  constructions_.Add(work);
  return true;
}

// --- Finding

ConstructionBase* ConstructionSystem::FindConstruction(int chipDataId) const {
  // Gives the first match in list order, which may be a work that has already ended.
  return constructions_.Find([&](const Work& work) { return work->ChipDataId() == chipDataId; }).Get();
}

List<Work> ConstructionSystem::FindConstructions(int chipDataId) const {
  return constructions_.Where([&](const Work& work) { return work->ChipDataId() == chipDataId; });
}

List<Work> ConstructionSystem::FindRunning(int chipDataId) const {
  return constructions_.Where(
      [&](const Work& work) { return work->ChipDataId() == chipDataId && !work->IsCompleted(); });
}

InfraConstruction* ConstructionSystem::FindInfraConstruction(const AreaId& areaId) const {
  for (const Work& work : constructions_) {
    // The cast yields null for works of another type, which are passed over.
    auto* development = dynamic_cast<InfraConstruction*>(work.Get());
    if (development && development->GetAreaData().GetAreaId() == areaId) return development;
  }
  return nullptr;
}

bool ConstructionSystem::IsUnderConstruction(int chipDataId) const { return !FindRunning(chipDataId).IsEmpty(); }

bool ConstructionSystem::IsUnderConstruction(const Entity& entity) const {
  const auto* chip = entity.GetComponent<ChipComponent>();
  return chip && IsUnderConstruction(chip->ChipDataId());
}

// --- Ending

void ConstructionSystem::CompleteByUseSkipTimer(int chipDataId, const Location& location) {
  const List<Work> running = FindRunning(chipDataId);
  // The emptiness test stands first so that UseSkipTimer, which spends the timer, is not called
  // for nothing.
  if (running.IsEmpty() || !Apdat().UseSkipTimer()) return;
  // If no running work covers the cell, this is empty and the first running one in list order is
  // completed instead.
  const Work over = running.Find([&](const Work& work) { return work->Locations().Contains(location); });
  (over ? over : running.First())->Complete();
}

void ConstructionSystem::CancelAll(int chipDataId) {
  // FindRunning returns a separate list, so works added or removed while cancelling do not disturb
  // this loop.
  for (const Work& work : FindRunning(chipDataId)) work->Cancel();
}

// Count is read anew on each turn, so a work added during the loop gets its first update in the
// same step: if the first of two starts a third, the index still reaches it. Iterators could be
// invalidated by such an addition.
void ConstructionSystem::OnUpdate(int /*frameCount*/) {
  // A completion's handlers may start further works.
  for (int i = 0; i < constructions_.Count(); ++i) constructions_[i]->Update();
  // Removal waits until the loop is over; taking a work out during it would shift the rest and
  // make the index skip one.
  constructions_.RemoveAll([](const Work& work) { return work->IsCompleted(); });
}

void ConstructionSystem::OnHeightChanged(const HeightChangedEvent& ev) {
  // The event brings no chips of its own, so the work is made up of those already standing.
  if (!ev.SkipConstruction) StartExtensionConstruction({}, Data::Chip[ev.ChipDataId], false);
}

void ConstructionSystem::OnStateChanged(const GameStateChangedEvent&) {
  for (const Work& work : constructions_) {
    // An ended work still waiting for removal is left out, as it would hide chips that nothing
    // shows again.
    if (!work->IsCompleted()) work->CoversChips() ? work->HideChips() : work->ShowChips();
  }
}

void ConstructionSystem::OnDynamicRender(Graphics& g) {
  for (const Work& work : constructions_) work->OnDynamicRender(g);
}

bool ConstructionSystem::IsSignOver(const RectangleF& area) const {
  return std::ranges::any_of(constructions_, [&](const Work& work) {
    // A work with no board drawn has no rectangle here and never counts as a hit.
    const std::optional<RectangleF>& sign = work->DrawnSign();
    return sign && sign->Meets(area);
  });
}

void ConstructionSystem::OnStaticRender(Graphics& g) {
  for (const Work& work : constructions_) work->OnStaticRender(g);
}

// Writes the count, then a type and an object for each work, so two works give count, type,
// object, type, object. Deserialize depends on this order.
void ConstructionSystem::Serialize(OutputStream& stream) const {
  StreamUtil::WriteInt(stream, constructions_.Count());
  for (const Work& work : constructions_) {
    StreamUtil::WriteInt(stream, Ordinal(work->Type()));
    StreamUtil::WriteObject(stream, work);
  }
}

void ConstructionSystem::Deserialize(InputStream& stream) {
  constructions_.Clear();
  for (int left = StreamUtil::ReadInt(stream); left > 0; --left) {
    const ConstructionType type{StreamUtil::ReadInt(stream)};
    Work work;
    // Each type that Serialize can write needs a branch here, since its object must be read for
    // the stream to stand at the next type.
    if (type == ConstructionType::Facility) work = StreamUtil::ReadObject<Construction>(stream);
    if (type == ConstructionType::Infra) work = StreamUtil::ReadObject<InfraConstruction>(stream);
    if (work) constructions_.Add(work);
  }
}

}  // namespace merrow
