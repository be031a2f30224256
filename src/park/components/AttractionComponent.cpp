/*
 * Works out a ride's rectangle and special cells once, when it is placed, and derives its
 * entrance, exit and searchlight cells from them on demand. Chips are found through the map by
 * scanning that rectangle, and cars through the entity's group of rides. Construction and hour
 * events, subscribed to in OnAdded, lead to one method that passes the chip row's current light on
 * to both. Saves hold the computed cells, so loading does not repeat the constructor's work.
 */
#include "park/components/AttractionComponent.h"

#include "framework/data/StreamUtil.h"
#include "park/components/ChipComponent.h"
#include "park/components/GroupComponent.h"
#include "park/components/RideComponent.h"
#include "park/components/VehicleComponent.h"
#include "park/tables/AttractionData.h"
#include "park/tables/CourseData.h"
#include "park/tables/Data.h"
#include "park/tables/FacilityData.h"
#include "park/tables/VehicleData.h"
#include "park/util/DebugOption.h"
#include "park/util/LocationUtil.h"
#include "park/util/StreamUtil2.h"
#include "park/world/DebugCell.h"
#include "park/world/Map.h"
#include "park/world/ScopedDrawing.h"

namespace merrow {

AttractionComponent::AttractionComponent(const AttractionData& attractionData, const Location& bottomRight,
                                         Direction direction, const BuildArgs& args)
    : dataId_(attractionData.id),
      chipDataId_(Require(attractionData.GetFacilityData()).chipDataId),
      direction_(direction) {
  // The row is looked up through chipDataId_, which the initializer list has already set.
  const ChipData& chipData = GetChipData();
  const Location& topLeft = chipData.TopLeftOffset();
  loc_ = bottomRight + topLeft;
  // Both corners count: a top-left offset of (-2, -3) gives a size of 3 by 4.
  size_ = Size(std::abs(topLeft.Xi) + 1, std::abs(topLeft.Yi) + 1);
  minigateLoc_ = GetMinigateLocation(chipData, bottomRight, args);
  for (const BuildCommandData::Arg& arg : args) {
    // If several pieces match, the last one stays.
    if (IsUsagePiece(arg)) usageLoc_ = bottomRight + arg.Offset;
  }

  if (chipData.IsCourse()) {
    constexpr int kStationWidth = 3;
    // Keeps the rightmost three columns and the full height. With X 10 and width 8, the station
    // starts at 10 + 8 - 3 = 15 and still ends at column 17, so the bottom-right cell does not
    // move.
    loc_ = Location(loc_.Xi + size_.Width - kStationWidth, loc_.Yi);
    size_.Width = kStationWidth;
  }
}

// A course ride is used at the start gate of its track, another ride at the piece that has the
// ride's own chip row. A zone has no such piece, and the queue gate is ruled out first.
bool AttractionComponent::IsUsagePiece(const BuildCommandData::Arg& arg) const {
  const ChipData& own = GetChipData();
  const ChipData& piece = Data::Chip[arg.ChipDataId];
  if (piece.type == ChipType::GateEnter) return false;
  if (own.IsCourse()) return piece.IsCourse() && CourseData::IsStartGate(arg.SebLayer);
  return !own.IsZone() && own.IsAttraction() && piece.id == chipDataId_;
}

Location AttractionComponent::GetMinigateLocation(const ChipData& /*chipData*/, const Location& bottomRight,
                                                  const BuildArgs& args) {
  // Pieces are placed relative to the bottom-right cell, so their offsets are added to it. The
  // first gate found wins.
  for (const BuildCommandData::Arg& arg : args) {
    if (Data::Chip[arg.ChipDataId].type == ChipType::GateEnter) return bottomRight + arg.Offset;
  }
  return Location::Null;
}

Location AttractionComponent::GetMinigateLocation(const ChipData& chipData, const Location& bottomRight,
                                                  Direction direction) {
  return GetMinigateLocation(chipData, bottomRight, chipData.GetBuildCommandArgs(direction));
}

// Only the row id is kept and saved; the row itself is looked up at each call.
AttractionData& AttractionComponent::GetAttractionData() const { return Data::Attraction[dataId_]; }

ChipData& AttractionComponent::GetChipData() const { return Data::Chip[chipDataId_]; }

void AttractionComponent::OnAdded() {
  AddEvent(&AttractionComponent::OnConstructionStarted);
  AddEvent(&AttractionComponent::OnConstructionCompleted);
  AddEvent(&AttractionComponent::OnHourChanged);
}

// --- Cells

int AttractionComponent::PassageWidth() const {
  return GetAttractionData().Check(AttractionData::FLAG_HAS_PASSAGE_AROUND) ? 1 : 0;
}

Location AttractionComponent::GetEntranceLoc() const {
  const Location corner = BottomRightLoc();
  // Facing Up, the entrance and exit share the top row, or the one below it when a walk runs
  // around the ride. For a 3 by 3 ride at (10, 20) without a walk, they are (11, 20) and (12, 20).
  if (direction_ == Direction::Up) return {corner.Xi - 1, loc_.Yi + PassageWidth()};
  return direction_ == Direction::Right ? corner + Direction::Offset::Up : corner;
}

Location AttractionComponent::GetExitLoc() const {
  const Location corner = BottomRightLoc();
  if (direction_ == Direction::Up) return {corner.Xi, loc_.Yi + PassageWidth()};
  return direction_ == Direction::Down ? corner + Direction::Offset::Left : corner;
}

Location AttractionComponent::GetSearchLightLocation1() const {
  const bool facesAlongY = direction_ == Direction::Up || direction_ == Direction::Down;
  return GetSearchLightLocation2() + (facesAlongY ? Direction::Offset::Left : Direction::Offset::Up);
}

Location AttractionComponent::GetSearchLightLocation2() const {
  // The last column, in the bottom row unless the ride faces Up. For a 3 by 4 ride at (10, 20)
  // that is (12, 23); facing Up it is (12, 20) with a walk, and (12, 19), just above the
  // rectangle, without one.
  return loc_ + Location(size_.Width - 1, (direction_ == Direction::Up ? PassageWidth() : size_.Height) - 1, 1);
}

PointF AttractionComponent::ToSearchLightPosition(const Location& cell) const {
  constexpr float kOffsetY = 7;
  const bool facesAlongY = direction_ == Direction::Up || direction_ == Direction::Down;
  return MapChip::ToIsometricViewCenter(cell) +
         PointF(facesAlongY ? -MapChip::HalfStep.X : MapChip::HalfStep.X, kOffsetY);
}

List<Location> AttractionComponent::EnumerateSidewalkLocations() const {
  const Map& map = GetMap();
  return LocationUtil::EnumerateLocationsInRect(GetRect()).Where([&](const Location& cell) {
    return map.ExistsMapChipOrBuilding(ChipType::AttractionEntranceSidewalk, cell) ||
           map.ExistsMapChipOrBuilding(ChipType::AttractionExitSidewalk, cell);
  });
}

List<Ref<Entity>> AttractionComponent::EnumerateChipsOnEntranceSidewalk() const {
  using enum ChipType;
  const Map& map = GetMap();
  List<Ref<Entity>> chips;
  for (const Location& cell : LocationUtil::EnumerateLocationsInRect(GetRect())) {
    // Sidewalks are asked for as map chips and the gates and boards as buildings, so one cell can
    // add several entities.
    for (const ChipType type : {AttractionEntranceSidewalk, AttractionExitSidewalk}) {
      if (Entity* chip = map.GetMapChip(type, cell)) chips.Add(chip);
    }
    for (const ChipType type : {AttractionGate, GateEnter, AttractionEntrance, PointBoardBase}) {
      if (Entity* chip = map.GetBuilding(type, cell)) chips.Add(chip);
    }
  }
  return chips;
}

// --- Cars and lights

List<Entity*> AttractionComponent::EnumerateVehicles() const {
  List<Entity*> vehicles;
  const auto* group = GetComponent<GroupComponent>();
  if (!group) return vehicles;
  for (const Ref<Entity>& ride : group->Entities()) {
    // Goes down two levels, from the attraction's group to its rides and from each ride to its
    // cars. Empty references and cars that no longer exist are left out, and an attraction without
    // a group yields an empty list.
    const auto* cars = ride ? ride->GetComponent<RideComponent>() : nullptr;
    if (!cars) continue;
    for (const Ref<Entity>& car : cars->Entities()) {
      if (car && car->Exists()) vehicles.Add(car.Get());
    }
  }
  return vehicles;
}

void AttractionComponent::ShowRides() {
  for (Entity* car : EnumerateVehicles()) car->SetVisible(true);
}

void AttractionComponent::UpdateBrightnessAndLighting() {
  // A handler earlier in the same send may have demolished it.
  if (!IsAttached()) return;

  const Brightness brightness = GetChipData().GetBrightness();
  const bool isLighting = GetChipData().IsLighting();
  // For a course ride this reaches the chips of the station alone, as the rectangle does not cover
  // the rest of the track.
  for (const Location& cell : LocationUtil::EnumerateLocationsInRect(GetRect())) {
    for (const Ref<Entity>& chip : GetMap().EnumerateChips(cell))
      chip->Require<ChipComponent>().SetLight(brightness, isLighting);
  }
  for (const Entity* car : EnumerateVehicles()) {
    auto* vehicle = car->GetComponent<VehicleComponent>();
    // Cars without this flag keep their own lighting.
    if (vehicle && vehicle->GetVehicleData().Check(VehicleData::FLAG_LIGHT_INTERLOCK))
      vehicle->SetIsLighting(isLighting);
  }
}

void AttractionComponent::OnConstructionStarted(const ConstructionStartedEvent& ev) {
  // Matched by chip row, not by entity, so every placed ride of that kind refreshes its lights.
  if (ev.ChipDataId == chipDataId_) UpdateBrightnessAndLighting();
}

void AttractionComponent::OnConstructionCompleted(const ConstructionCompletedEvent& ev) {
  // The light update checks for attachment itself, but ShowRides below does not.
  if (ev.ChipDataId != chipDataId_ || !IsAttached()) return;
  UpdateBrightnessAndLighting();

  const AttractionData& attraction = GetAttractionData();
  // A Ferris wheel shows its cars as soon as it is built, a rotation ride only if its vehicle has
  // a sheet for waiting. The vehicle row is required only for rotation rides, so the type has to
  // be tested first.
  const bool showsEmptyCars =
      GetChipData().type == ChipType::FerrisWheel ||
      (attraction.type == AttractionType::Rotation && Require(attraction.CurrentVehicleData()).waitingSebId != -1);
  if (showsEmptyCars) ShowRides();
}

void AttractionComponent::OnDynamicRender(Graphics& g) {
  if (DebugOption::ShowAttractionInfo.Disabled()) return;
  const ScopedTopLayer onTop(g);
  for (const Location& cell : LocationUtil::EnumerateLocationsInRect(GetRect()))
    DebugCell::Fill(g, cell, Graphics::LIME);
}

// Deserialize reads the fields in this same order, so a new one goes at the end, behind a higher
// version.
void AttractionComponent::Serialize(OutputStream& stream) const {
  StreamUtil::WriteVersion(stream, 1);
  StreamUtil::WriteInt(stream, dataId_);
  StreamUtil::WriteInt(stream, chipDataId_);
  StreamUtil::WriteLocation(stream, loc_);
  StreamUtil::WriteLocation(stream, minigateLoc_);
  StreamUtil::WriteLocation(stream, usageLoc_);
  StreamUtil::WriteSize(stream, size_);
  StreamUtil::WriteInt(stream, frame_);
  StreamUtil::WriteInt(stream, direction_);
}

void AttractionComponent::Deserialize(InputStream& stream) {
  const auto version = StreamUtil::ReadVersion(stream);
  dataId_ = StreamUtil2::ReadRowId(stream, Data::Attraction);
  chipDataId_ = StreamUtil2::ReadRowId(stream, Data::Chip);
  loc_ = StreamUtil::ReadLocation(stream);
  minigateLoc_ = StreamUtil::ReadLocation(stream);
  usageLoc_ = StreamUtil::ReadLocation(stream);
  size_ = StreamUtil::ReadSize(stream);
  frame_ = StreamUtil::ReadInt(stream);
  // Data of version 0 ends before the direction, which then stays as it was: Right in a component
  // made by the default constructor.
  if (stream.Version() >= 1) direction_ = Direction::FromInt(StreamUtil::ReadInt(stream));
}

}  // namespace merrow
