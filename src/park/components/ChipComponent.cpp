/*
 * Sets up a chip, changes its row or height, works out its drawing depth and saves it. The row is
 * held both as an id, which is saved, and as a pointer, which is found again from the id. Depth
 * starts from the entity's own and is then adjusted by layer-specific rules, which look at the
 * chip's type and at the layer or frame its sprite shows.
 */
#include "park/components/ChipComponent.h"

#include "framework/data/StreamUtil.h"
#include "park/components/SpriteComponent.h"
#include "park/state/Res.h"
#include "park/tables/ChipData.h"
#include "park/tables/CourseData.h"
#include "park/tables/Data.h"
#include "park/tables/FacilityData.h"
#include "park/tables/ZoneData.h"
#include "park/world/MapChip.h"
#include "park/world/WorldStorage.h"

namespace merrow {
namespace {

// How far a piece that stands on the near side of its cell lies in front of whoever is in it.
constexpr int kNearSide = 10;

}  // namespace

ChipComponent::ChipComponent(const ChipData& chipData, const Location& location)
    : location_(location),
      stepsNum_(chipData.IsCourse() ? location.Hi : chipData.GetInitStepsNum(-1)),
      isLighting_(chipData.Check(ChipData::FLAG_NIGHT_LIGHT)) {
  ChangeChipData(chipData);
}

// Finds the pointer again from the id, so that it is set even when the component was made by
// default and no row was given.
void ChipComponent::OnAdded() { chipData_ = &Data::Chip[chipDataId_]; }

List<Location> ChipComponent::Footprint(const ChipData& chipData, const Location& anchor) {
  List<Location> cells;
  // Steps back from the anchor, x first: a chip 2 wide and 2 high at (5, 8) covers (5, 8), (4, 8),
  // (5, 7) and (4, 7).
  for (int dy = 0; dy < chipData.sizeHeight; ++dy) {
    for (int dx = 0; dx < chipData.sizeWidth; ++dx) cells.Add(anchor - Location(dx, dy));
  }
  return cells;
}

void ChipComponent::ChangeChipData(const ChipData& chipData) {
  // Points into the table rather than at the argument, so the pointer does not depend on how long
  // the argument lives.
  chipData_ = &Data::Chip[chipData.id];
  chipDataId_ = chipData.id;
}

void ChipComponent::ChangeChipData(const ChipData& chipData, int resId, int sebFrame, int sebLayer) {
  SpriteComponent& sprite = Sprite();
  sprite.SetResId(resId);
  sprite.SetSeb(chipData.sebId, sebFrame);
  sprite.SetLayer(sebLayer);
  // Set directly rather than through ChangeStepsNum, so no HeightChangedEvent goes out from here.
  stepsNum_ = chipData.GetInitStepsNum(sebLayer);
  ChangeChipData(chipData);
}

void ChipComponent::ChangeStepsNum(int newStepsNum, bool skipConstruction) {
  stepsNum_ = std::clamp(newStepsNum, 0, kMaxSteps);
  // A course's piece holds its height in three places, the steps, the location and the entity's H,
  // which must change together. For other chips the steps alone change.
  if (GetChipData().IsCourse()) {
    location_.Hi = stepsNum_;
    SetH(static_cast<float>(stepsNum_ * MapChip::Step.H));
  }
  EventManager::Send(HeightChangedEvent{chipDataId_, skipConstruction});
}

int ChipComponent::GetDepth() const {
  const int depth = ToInt(GetEntity().GetDepth());
  if (GetChipData().IsLowerLayer()) return GetLowerDepth(depth);
  if (GetChipData().IsUpperLayer()) return GetUpperDepth(depth);
  return depth;
}

// What lies flat gets half its depth, which keeps it behind everything that stands nearby.
int ChipComponent::GetLowerDepth(int depth) const {
  const ChipData& chip = GetChipData();
  const int layer = Sprite().Layer();
  const int frame = Sprite().Frame();
  // The first matching test below wins. At a depth of 240 a floor gets 120, a zone's wall 240 and
  // its entrance 250. A zone's piece that is none of these goes on to the later tests.
  const int flat = depth / 2;

  if (chip.IsUndeveloped()) return depth;
  if (chip.IsZone()) {
    if (chip.IsZonePassage() || chip.type == ChipType::PandacarZone) return flat;
    if (ZoneData::IsEntrance(layer)) return depth + kNearSide;
    if (ZoneData::IsWall(layer)) return depth;
  }
  if (chip.type == ChipType::TowerFence) return depth;
  if (chip.type == ChipType::AttractionFence) {
    // Layers 0, 1, 3, 4 and 5 are thus the near side.
    const bool isOnFarSide = layer < 0 || layer > 5 || layer == 2;
    return isOnFarSide ? depth : depth + kNearSide;
  }
  if (chip.IsCourse() && !chip.IsParade() && CourseData::IsGate(layer)) return depth + kNearSide;
  if (chip.type == ChipType::Railway) {
    constexpr int kLeftPlatform = 2, kRightPlatform = 3, kRightPlatformEnd = 4;
    if (frame == kLeftPlatform) return depth;
    if (frame == kRightPlatform || frame == kRightPlatformEnd) return depth + kNearSide;
  }
  // Behind whoever is in the cell, but still ahead of a flat floor at ordinary depths: 230 against
  // 120 for a depth of 240.
  if (chip.category == ChipCategory::Rotation) return depth - kNearSide;
  if (chip.type == ChipType::SkatingRink || chip.type == ChipType::TarzanRope) return depth;
  return flat;
}

int ChipComponent::GetUpperDepth(int depth) const {
  constexpr int kOverCourseCars = 30;
  constexpr int kOverTrains = 20;
  constexpr int kFarGateLayer = 4;
  const ChipData& chip = GetChipData();
  const int layer = Sprite().Layer();

  // A TarzanRope gate is left out here and goes on to the facing test below.
  if (chip.IsCourse() && CourseData::IsGate(layer) && chip.type != ChipType::TarzanRope) return depth + kOverCourseCars;
  if (chip.type == ChipType::Station) return depth + kOverTrains;
  if (chip.type == ChipType::AttractionEntrance) return depth + kNearSide;
  if (chip.type == ChipType::AttractionGate) return layer == kFarGateLayer ? depth : depth + kNearSide;

  // A facility that faces away hides its users.
  if (layer != Direction::Up && layer != Direction::Left) return depth;
  const FacilityData* facility = chip.GetFacilityData();
  // A zone facility without a facility row counts as unused and keeps its plain depth.
  const bool isUsed = (chip.category == ChipCategory::Facility && chip.Check(ChipData::FLAG_AVAILABLE_FACILITY)) ||
                      (chip.subcategory == ChipSubcategory::ZoneFacility && facility &&
                       !facility->Check(FacilityData::FLAG_UNAVAILABLE_ZONE_FACIITY));
  return isUsed ? depth + kNearSide : depth;
}

// Values are written without names, so their order and types must match Deserialize exactly.
void ChipComponent::Serialize(OutputStream& stream) const {
  StreamUtil::WriteInt(stream, chipDataId_);
  StreamUtil::WriteLocation(stream, location_);
  StreamUtil::WriteInt(stream, stepsNum_);
  StreamUtil::WriteBoolean(stream, isUnderConstruction_);
  StreamUtil::WriteBoolean(stream, isTempDynamic_);
  StreamUtil::WriteBoolean(stream, shouldReturnToStatic_);
  StreamUtil::WriteInt(stream, alternativeImgId_);
  StreamUtil::WriteBoolean(stream, isLighting_);
  StreamUtil::WriteInt(stream, Ordinal(brightness_));
}

void ChipComponent::Deserialize(InputStream& stream) {
  // The row comes first because the picture check below needs its pack.
  ChangeChipData(Data::Chip[StreamUtil::ReadInt(stream)]);
  location_ = StreamUtil::ReadLocation(stream);
  stepsNum_ = StreamUtil::ReadInt(stream);
  isUnderConstruction_ = StreamUtil::ReadBoolean(stream);
  isTempDynamic_ = StreamUtil::ReadBoolean(stream);
  shouldReturnToStatic_ = StreamUtil::ReadBoolean(stream);
  alternativeImgId_ = StreamUtil::ReadInt(stream);
  const bool ownImage = alternativeImgId_ == ChipData::kOwnImage;
  // The chip's own image passes without asking the pack; another must be one that the row's pack
  // can have.
  storage::CheckSaved(ownImage || R::Res::CanHaveImage(GetChipData().res, alternativeImgId_), "map chip's picture");
  isLighting_ = StreamUtil::ReadBoolean(stream);
  brightness_ = Brightness{StreamUtil::ReadInt(stream)};
}

}  // namespace merrow
