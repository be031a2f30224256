/*
 * Fills a chip row from its table cells and answers questions about it, mostly by following
 * facilityId to the facility row and from there to the attraction, zone, course, research or shop
 * row. NewGame works out what is costly to repeat: the pieces for each direction, their top left
 * offset, the walking values and the drawing hooks. It has to run after the tables are loaded and
 * before those results are read. Popularity is kept on the facility row, so chips that name the
 * same facility share it. The closing hour feeds IsClosed, which in turn decides lighting and
 * brightness.
 */
#include "park/tables/ChipData.h"

#include "park/state/AppData.h"
#include "park/state/SaveIndex.h"
#include "park/tables/AttractionData.h"
#include "park/tables/BuildCommandData.h"
#include "park/tables/ChipGroupData.h"
#include "park/tables/CourseData.h"
#include "park/tables/Data.h"
#include "park/tables/FacilityData.h"
#include "park/tables/ResearchData.h"
#include "park/tables/ShopData.h"
#include "park/tables/ZoneData.h"
#include "park/util/Define.h"
#include "park/util/Extensions.h"
#include "park/util/StringArrayStream.h"
#include "park/world/Brightness.h"

namespace merrow {

namespace {

// A field or query of the chip's facility, or the fallback for a chip that has none.
template <class Member, class T>
T FacilityOr(const ChipData& chip, Member member, T fallback) {
  // std::invoke takes a pointer to a field as well as one to a method, so one helper serves both.
  // The result has the type of the fallback: -1 gives an int, Gender::None a Gender.
  const FacilityData* facility = chip.GetFacilityData();
  return facility ? std::invoke(member, *facility) : fallback;
}

}  // namespace

// Each call takes the next cell, so the order of these lines is the order of the table's columns.
// A read added or moved here shifts the meaning of those after it.
void ChipData::ReadColumns(StringArrayStream& cells) {
  category = cells.GetEnum<ChipCategory>();
  subcategory = cells.GetEnum<ChipSubcategory>();
  type = cells.GetEnum<ChipType>();
  thumbnailRes = cells.GetInt();
  res = cells.GetInt();
  imgId = cells.GetInt();
  evolutionImgId = cells.GetInt();
  sebId = cells.GetInt();
  seasonEventRes = cells.GetInt();
  seasonEventImgId = cells.GetInt();
  sebLayer = cells.GetInt();
  movementCost = cells.GetInt();
  movementSpeedRate = cells.GetInt();
  layer = cells.GetEnum<ChipLayer>();
  sizeWidth = cells.GetInt();
  sizeHeight = cells.GetInt();
  facilityId = cells.GetInt();
  chipStructureId = cells.GetInt();
  searchRangeBonus = cells.GetInt();
  rotationWay = cells.GetEnum<RotationWay>();
  flag = cells.GetInt();
}

void ChipData::NewGame() {
  for (const Direction direction : Direction::FourWays) {
    buildCommandArgs_[direction] = EnumerateBuildCommandArgs(direction);
  }
  // This needs the lists filled just above. Each axis is taken separately, so pieces at (-1, 0)
  // and (0, -2) give (-1, -2), a corner where no piece need stand.
  topLeftOffset_ = Location();
  for (const BuildCommandData::Arg& piece : buildCommandArgs_[Direction::Right]) {
    topLeftOffset_.Set(std::min(topLeftOffset_.Xi, piece.Offset.Xi), std::min(topLeftOffset_.Yi, piece.Offset.Yi));
  }
  // The choice asks IsZone, which looks through the facility row, so it can't be made while the
  // columns are still being read. The span refers to a shared table and copies nothing.
  walkingStatusDecreaseValues_ = ChooseWalkingValues();
  ChooseDrawHooks();
}

// The type alone is not enough: a bungee jump without FLAG_HEIGHT_CHANGE is no tower, and then
// gets neither the stacked drawing nor, through this test, CanExtend.
bool ChipData::IsTower() const {
  return CanHeightChange() &&
         EnumExtension::IsAny(type, {ChipType::Tower, ChipType::BungeeJump, ChipType::RotationTower});
}

bool ChipData::CanRotate() const {
  return EnumExtension::IsAny(rotationWay, {RotationWay::TwoWays, RotationWay::ThreeWays, RotationWay::FourWays});
}

// Through the facility row

FacilityData* ChipData::GetFacilityData() const { return Data::Facility.Find(facilityId); }
// These take two lookups, the facility row for the id and then the table for the row, so test the
// pointer even when the chip has a facility.
AttractionData* ChipData::GetAttractionData() const { return Data::Attraction.Find(AttractionId()); }
ZoneData* ChipData::GetZoneData() const { return Data::Zone.Find(ZoneId()); }
CourseData* ChipData::GetCourseData() const { return Data::Course.Find(CourseId()); }
ChipData* ChipData::ChipData2() const { return Data::Chip.Find(ChipId()); }
ChipGroupData* ChipData::GetChipGroupData() const { return Data::ChipGroup.Find(ChipGroupId()); }
ResearchData* ChipData::GetResearchData() const { return Data::Research.Find(ResearchId()); }
ShopData* ChipData::GetShopData() const { return Data::Shop.Find(ShopId()); }

// IsAttraction and IsZone compare with this same -1. Another fallback would turn chips without a
// facility into attractions.
int ChipData::AttractionId() const { return FacilityOr(*this, &FacilityData::attractionId, -1); }
int ChipData::ZoneId() const { return FacilityOr(*this, &FacilityData::zoneId, -1); }
int ChipData::CourseId() const { return FacilityOr(*this, &FacilityData::courseId, -1); }
int ChipData::ChipId() const { return FacilityOr(*this, &FacilityData::chipId, -1); }
int ChipData::ChipGroupId() const { return FacilityOr(*this, &FacilityData::chipGroupId, -1); }
int ChipData::ResearchId() const { return FacilityOr(*this, &FacilityData::researchId, -1); }
int ChipData::ShopId() const { return FacilityOr(*this, &FacilityData::shopId, -1); }
int ChipData::GoodsGroupId() const { return FacilityOr(*this, &FacilityData::GoodsGroupId, -1); }
int ChipData::thumbnailImgId() const { return FacilityOr(*this, &FacilityData::thumbnailImgId, -1); }
Gender ChipData::GetGender() const { return FacilityOr(*this, &FacilityData::gender, Gender::None); }
int ChipData::BuildTime() const { return FacilityOr(*this, &FacilityData::buildTime, 0); }
int ChipData::HeightRaiseCost() const { return FacilityOr(*this, &FacilityData::heightRaiseCost, 0); }
int ChipData::RemovalCost() const { return FacilityOr(*this, &FacilityData::removalCost, 0); }
int ChipData::Level() const { return FacilityOr(*this, &FacilityData::Level, 1); }
int ChipData::BuildNum() const { return FacilityOr(*this, &FacilityData::BuildNum, 0); }
int ChipData::Stock() const { return FacilityOr(*this, &FacilityData::Stock, 0); }
int ChipData::Popularity() const { return FacilityOr(*this, &FacilityData::Popularity, 1); }
int ChipData::RawPopularity() const { return FacilityOr(*this, &FacilityData::RawPopularity, 1); }
int ChipData::CalcBuildCost() const { return FacilityOr(*this, &FacilityData::CalcBuildCost, 0); }
int ChipData::CalcHeightRaiseCost() const { return FacilityOr(*this, &FacilityData::CalcHeightRaiseCost, 0); }

// Callers get an empty string in place of a null one, even when the facility exists but has no
// name.
String ChipData::Name() const {
  const String name = FacilityOr(*this, &FacilityData::Name, String());
  return name.IsNull() ? u"" : name;
}

int ChipData::VehicleNum() const {
  const AttractionData* attraction = GetAttractionData();
  return attraction ? IListExtension::CountOf(attraction->vehicleDataIds) : 0;
}

// Const because the chip row stays as it is: the write lands on the facility row. Without a
// facility the value is dropped silently.
void ChipData::SetPopularity(int popularity) const {
  if (FacilityData* facility = GetFacilityData()) facility->Popularity = popularity;
}

void ChipData::SetRawPopularity(int popularity) const {
  if (FacilityData* facility = GetFacilityData()) facility->RawPopularity = popularity;
}

bool ChipData::HasBonusFlag(FacilityBonusFlags bonus) const {
  const FacilityData* facility = GetFacilityData();
  return facility && facility->HasBonusFlag(bonus);
}

int ChipData::CalcExtendCost(int buildNum) const {
  const FacilityData* facility = GetFacilityData();
  return facility ? facility->CalcExtendCost(buildNum) : 0;
}

// Shape and pieces

int ChipData::GetInitStepsNum(int sebLayer) const {
  // The wall test comes before the attraction's height. Starting at 1, a wall is drawn by
  // ZoneWalls as a bottom piece at step 0 and a top piece at step 1. The zone's other layers fall
  // through to the lines below.
  if (IsZone() && CanFenceHeightChange() && ZoneData::IsWall(sebLayer)) return 1;
  if (const AttractionData* attraction = GetAttractionData()) return attraction->minHeight;
  return type == ChipType::Monorail ? 1 : 0;
}

// The reference points into the facility row or this one, so it lasts no longer than that row. The
// fallback holds the single command 0.
const Array<int>& ChipData::buildCommandIds() const {
  const FacilityData* facility = GetFacilityData();
  return facility && facility->buildCommandIds ? facility->buildCommandIds : defaultBuildCommandIds;
}

// Returns the list stored by NewGame, which is empty until then. EnumerateBuildCommandArgs gives
// the same pieces but builds a new list on each call.
const List<BuildCommandData::Arg>& ChipData::GetBuildCommandArgs(Direction direction) const {
  CheckIndex(direction, Direction::Count);
  return buildCommandArgs_[direction];
}

List<BuildCommandData*> ChipData::EnumerateBuildCommandData() const {
  List<BuildCommandData*> commands;
  // The ids index the table directly, so each must name an existing command. The pointers refer to
  // the table's own rows.
  for (const int commandId : buildCommandIds()) commands.Add(&Data::BuildCommand[commandId]);
  return commands;
}

List<BuildCommandData::Arg> ChipData::EnumerateBuildCommandArgs(Direction direction) const {
  List<BuildCommandData::Arg> pieces;
  for (const BuildCommandData* command : EnumerateBuildCommandData()) pieces.AddRange(command->GetArgs(direction));
  return pieces;
}

// What it does to visitors

int ChipData::GetStatusRecoveryValue(int statusType, const List<int>& goodsDataIds) const {
  const FacilityData* facility = GetFacilityData();
  return facility ? facility->GetStatusRecoveryValue(statusType, goodsDataIds) : 0;
}

int ChipData::GetStatusDecreaseValue(int statusType) const {
  // Ground is settled before the facility is looked at, so a facility on a ground chip has no say
  // here.
  if (IsGround()) return Define::GROUND_STATUS_DECREASE_VALUES[statusType];
  const FacilityData* facility = GetFacilityData();
  return facility ? facility->GetStatusDecreaseValue(statusType) : 0;
}

std::span<const int> ChipData::ChooseWalkingValues() const {
  if (IsGround()) return Define::WALKING_STATUS_DECREASE_VALUES_0.items;
  const bool isPaved = EnumExtension::IsAny(type, {ChipType::Passage, ChipType::AttractionFence, ChipType::Overpass,
                                                   ChipType::ParadeGrandstand, ChipType::EntranceFloor});
  // A course that can carry an overpass is left out, so it goes on to the default values, which
  // are all zero.
  if (isPaved || IsZone() || (IsCourse() && !CanPlaceOverpass())) return Define::WALKING_STATUS_DECREASE_VALUES_1.items;
  if (IsZonePassage()) return Define::WALKING_STATUS_DECREASE_VALUES_2.items;
  return DefaultStatusDecreaseValues;
}

// Hours and light

int ChipData::GetInitClosingTime() const {
  // IsZone has checked only that the facility names a zone id, not that the row exists; Require
  // insists on the row.
  if (IsZone()) return Require(GetZoneData()).initClosingTime;
  if (const AttractionData* attraction = GetAttractionData()) return attraction->initClosingTime;
  const bool isOfParade = IsParade() || IsParadeGrandstand() || type == ChipType::ParadeCourseGate;
  return isOfParade ? Define::INIT_PARADE_CLOSING_TIME : -1;
}

int ChipData::GetClosingTime() const {
  const int ownHour = GetInitClosingTime();
  // The -1 has to be caught before the sum: with a lighting effect of 2 it would become a closing
  // hour of 1. A chip with its own hour of 20 and that effect closes at 22, while the park's hour
  // is returned as saved.
  if (ownHour == -1) return S::Int(SAVEI_CLOSING_TIME);
  const FacilityData* facility = GetFacilityData();
  return ownHour + (facility ? facility->GetSpecialEffectValue(SpecialPowerType::Lighting) : 0);
}

// The closing hour itself counts as closed: with 20, the chip is open at 19 and closed at 20.
bool ChipData::IsClosed() const { return AppData::GetInstance().GetHour() >= GetClosingTime(); }

bool ChipData::CanLightUp() const {
  if (!Check(FLAG_NIGHT_LIGHT)) return false;
  const ResearchData* research = GetResearchData();
  // Chips with no research row, and zones that close with the park, need only the flag. The rest
  // wait until their research gives a lighting value above 0.
  if (!research || (IsZone() && GetInitClosingTime() == -1)) return true;
  return research->GetSpecial(SpecialPowerType::Lighting) > 0;
}

bool ChipData::IsLighting() const { return AppData::GetInstance().IsNight() && !IsClosed() && CanLightUp(); }

Brightness ChipData::GetBrightness() const {
  if (!AppData::GetInstance().IsNight()) return Brightness::Normal;
  // Closed is tested before the kind of chip, so even a facility goes dark after hours. The last
  // line asks for the flag alone, not CanLightUp, so research does not affect brightness.
  if (IsClosed()) return Brightness::Dark;
  if (category == ChipCategory::Facility || type == ChipType::Tree) return Brightness::Bright;
  return Check(FLAG_NIGHT_LIGHT) ? Brightness::Light : Brightness::Normal;
}

}  // namespace merrow
