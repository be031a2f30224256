/*
 * Moves a structure by noting its pieces as offsets from the pick-up cell and building them again
 * around a new origin. The constructor reads everything from the standing structure, because
 * ExecuteBuild removes it before rebuilding. The noted pieces serve as the build arguments, and
 * the rebuilding then takes one of three paths: zone, course or plain attraction. A zone or a
 * course may be an attraction as well; its entrance is then handled apart, placed by
 * sidewalkOffset_.
 */
#include "park/rules/MovePlan.h"

#include "park/components/ChipComponent.h"
#include "park/components/ComponentSupport.h"
#include "park/components/CourseComponent.h"
#include "park/components/GoodsSlotComponent.h"
#include "park/components/StaffComponent.h"
#include "park/components/ZoneComponent.h"
#include "park/rules/CellShapes.h"
#include "park/systems/AttractionSystem.h"
#include "park/systems/CourseSystem.h"
#include "park/systems/GoodsSystem.h"
#include "park/systems/PopularitySystem.h"
#include "park/systems/StaffSystem.h"
#include "park/systems/ZoneSystem.h"
#include "park/tables/Data.h"
#include "park/tables/FacilityData.h"
#include "park/tables/StaffData.h"
#include "park/tables/ZoneData.h"
#include "park/util/LocationUtil.h"
#include "park/world/EntityFactory.h"
#include "park/world/Map.h"
#include "park/world/World.h"

namespace merrow {
namespace {

constexpr int kNoSteps = -1;

// Reads the live entity, so it has to run while the old structure still stands.
BuildPlan::Arg PieceOf(const Entity& entity, const Location& offset) {
  const auto& chip = entity.Require<ChipComponent>();
  const auto& sprite = entity.Require<SpriteComponent>();
  return {chip.ChipDataId(), offset, sprite.Frame(), sprite.Layer(), chip.StepsNum()};
}

}  // namespace

// Picking up

MovePlan::MovePlan(World& world, ChipData& chip, const Location& pickUp) : BuildPlan(world, chip, true) {
  const ZoneComponent* zone = chip.IsZone() ? FindZone() : nullptr;
  const CourseComponent* course = chip.IsCourse() ? FindCourse() : nullptr;
  const AttractionComponent* attraction = chip.IsAttraction() ? FindAttraction() : nullptr;
  // Links the two sets of offsets: a bottom-right cell at (12, 8) picked up at (10, 5) gives (2,
  // 3). A plain attraction leaves the offset at its default.
  if (attraction && (zone || course)) sidewalkOffset_ = attraction->BottomRightLoc() - pickUp;

  // Zones and courses are tested before attractions because one chip can be both, and their pieces
  // then need the fuller treatment.
  if (zone) {
    PickUpZone(*zone, pickUp);
  } else if (course) {
    PickUpCourse(*course, pickUp);
  } else if (attraction) {
    direction_ = attraction->GetDirection();
    stepsNum_ = PopularitySystem::MaxHeight(chip);
  } else {
    isCommand_ = false;
  }
}

bool MovePlan::SharesGoods() const {
  // Decides where goods are noted: once for the zone as a whole, or shop by shop.
  const FacilityData* facility = chip_.GetFacilityData();
  return facility && facility->Check(FacilityData::FLAG_GOODS_SHARED);
}

void MovePlan::PickUpZone(const ZoneComponent& zone, const Location& pickUp) {
  const Cells cells = zone.EnumerateLocations();
  for (const Location& cell : cells) zoneArgs_.Add(PieceOf(Require(map_.GetMapChip(cell)), cell - pickUp));
  for (const Location& cell : cells) {
    const Entity* building = map_.GetBuilding(cell);
    // A building that covers several cells turns up at each of them, so it is taken only at its
    // own cell. A 2x2 shop is thus noted once, not four times.
    if (building && ChipCellOf(*building) == cell) PickUpBuilding(*building, cell - pickUp);
  }
  // The Null offset is what later sends these goods to the zone's entity instead of a shop.
  if (SharesGoods()) BackupGoodsSlot(zone.GetEntity(), Location::Null);
}

void MovePlan::PickUpBuilding(const Entity& building, const Location& offset) {
  zoneArgs_.Add(PieceOf(building, offset));
  zoneArgs_.Last().StepsNum = kNoSteps;
  // The resident is noted by table id and by the offset of the house, which is enough to look both
  // up again once the new house stands.
  if (const Entity* staff = StaffSystem::GetStaffLivingIn(building)) {
    staffMigrations_.Add({staff->Require<StaffComponent>().GetStaffData().id, offset});
  }
  if (!SharesGoods()) BackupGoodsSlot(building, offset);
}

void MovePlan::BackupGoodsSlot(const Entity& shop, const Location& offset) {
  const auto* slots = shop.GetComponent<GoodsSlotComponent>();
  // A building without slots skips the loop, and empty slots are not noted, so nothing is set for
  // them after the move.
  for (int i = 0; slots && i < slots->Length(); ++i) {
    if (slots->Item(i) != GoodsSlotComponent::kEmpty) goodsSettings_.Add({slots->Item(i), i, offset});
  }
}

void MovePlan::PickUpCourse(const CourseComponent& course, const Location& pickUp) {
  // Two records are kept: the route in travel order here, and the pieces on the ground below. The
  // first restores the path, the second is what gets built.
  for (const Location& cell : course.Locations()) courseOffsets_.Add(cell - pickUp);
  for (const Location& cell : course.GroundLocations()) {
    const Entity* piece = map_.GetChip(chip_, cell);
    // The height comes from the piece itself, not from the ground location.
    if (piece) courseArgs_.Add(PieceOf(*piece, AtHeight(cell - pickUp, ChipCellOf(*piece).Hi)));
  }
  if (!chip_.IsParade()) return;
  // The loop above finds only pieces of this chip. Gates are chips of another type, so they are
  // gathered from the whole map.
  for (const Ref<Entity>& gate : map_.EnumerateChipEntitiesByType(ChipType::ParadeCourseGate)) {
    courseArgs_.Add(PieceOf(*gate, ChipCellOf(*gate) - pickUp));
  }
}

// Carrying

List<BuildPlan::Arg> MovePlan::EnumerateBuildCommandArgs() const {
  if (chip_.IsZone() || chip_.IsCourse()) {
    List<Arg> args = chip_.IsZone() ? zoneArgs_ : courseArgs_;
    if (chip_.IsAttraction()) args.AddRange(EnumerateEntranceArgs());
    return args;
  }
  if (!chip_.IsAttraction()) return {};

  List<Arg> args = BuildPlan::EnumerateBuildCommandArgs();
  for (Arg& arg : args) {
    // The base plan supplies the pieces in the current direction; only tower pieces take the noted
    // height.
    if (chip_.IsTower() && Data::Chip[arg.ChipDataId].IsTower()) arg.StepsNum = stepsNum_;
  }
  return args;
}

// The entrance of a course or a zone is not carried but built anew, so that it can be turned.
List<BuildPlan::Arg> MovePlan::EnumerateEntranceArgs() const {
  List<Arg> args;
  for (const BuildCommandData* command : chip_.EnumerateBuildCommandData()) {
    if (!command->Check(BuildCommandData::FLAG_ATTRACTION_ENTRANCE)) continue;
    for (const Arg& arg : command->GetArgs(direction_)) {
      // The command's offsets count from the attraction's own corner, so they are shifted to count
      // from the pick-up cell like the noted pieces, and are laid at height 0.
      args.Add({arg.ChipDataId, sidewalkOffset_ + AtHeight(arg.Offset, 0), arg.SebFrame, arg.SebLayer});
    }
  }
  return args;
}

Location MovePlan::GetMinigateLocation() const {
  return AttractionComponent::GetMinigateLocation(chip_, Cursor(), EnumerateBuildCommandArgs());
}

int MovePlan::CalcBuildCost() const { return chip_.CalcReplaceCost(); }

// Putting down

void MovePlan::ExecuteBuild(const Cells& buildLocs) {
  // `buildLocs` must not be empty: its first cell is the origin to which all noted offsets are
  // added.
  const Location origin = buildLocs.First();
  const List<Arg> args = EnumerateBuildCommandArgs();
  // Removal comes first so that the cells of the old structure are free for the new one.
  RemoveOldStructure();
  if (chip_.IsZone()) {
    RebuildZone(origin, args);
    RestoreZoneContents(origin, args);
  } else if (chip_.IsCourse()) {
    RebuildCourse(origin, args);
  } else {
    RebuildAttraction(origin, args);
  }
}

void MovePlan::RemoveOldStructure() {
  auto& attractions = world_.GetSystem<AttractionSystem>();
  const AttractionComponent* attraction = FindAttraction();
  if (const ZoneComponent* zone = chip_.IsZone() ? FindZone() : nullptr) {
    Cells cells = zone->EnumerateLocations();
    // A zone that is also an attraction has its sidewalk cells destroyed in the same call.
    if (attraction) cells.AddRange(attraction->EnumerateSidewalkLocations());
    world_.GetSystem<ZoneSystem>().DestroyEntireZone(chip_, cells, true);
  } else if (chip_.IsCourse()) {
    // The sidewalk goes before the course, while the attraction found above still exists.
    if (attraction) attractions.DestroyAttraction(attraction->GetEntity(), attraction->EnumerateSidewalkLocations());
    world_.GetSystem<CourseSystem>().DestroyAllOfCourse(chip_.id, true);
    if (!chip_.IsParade()) return;
    for (const ChipType type : {ChipType::ParadeCourseGate, ChipType::ParadeGrandstand}) {
      for (const Ref<Entity>& building : map_.EnumerateChipEntitiesByType(type)) map_.DestroyBuilding(*building);
    }
  } else if (attraction) {
    attractions.DestroyAttraction(attraction->GetEntity(),
                                  LocationUtil::EnumerateLocationsInRect(attraction->GetRect()));
  }
}

// The map makes none for a course or a zone that is being moved.
void MovePlan::CreateAttraction(const Location& origin, List<Arg> args) const {
  if (!chip_.IsAttraction()) return;
  // Turns the offsets back to count from the attraction's corner. With a sidewalk offset of (2,
  // 3), a piece at (2, 2) becomes (0, -1) while the origin moves by (2, 3), so it lands on the
  // same cell. The list is a copy, so the caller's offsets stay as they were.
  for (Arg& arg : args) arg.Offset = arg.Offset - sidewalkOffset_;
  EntityFactory::CreateAttraction(Require(chip_.GetAttractionData()), origin + sidewalkOffset_, direction_, args);
}

// The zone is first built with floor where its passages were.
void MovePlan::RebuildZone(const Location& origin, const List<Arg>& args) {
  CreateAttraction(origin, args);

  List<Arg> blocks, passages, others;
  for (const Arg& arg : args) {
    const ChipData& piece = Data::Chip[arg.ChipDataId];
    if (piece.IsZonePassage()) {
      // The floor keeps the passage's offset, so the multipart build covers that cell too; the
      // passage itself is laid on it afterwards.
      blocks.Add({chip_.id, arg.Offset, 0, ZoneData::SEB_LAYER_FLOOR});
      passages.Add(arg);
    } else {
      (piece.IsZone() ? blocks : others).Add(arg);
    }
  }
  const auto build = [&](const Arg& arg, bool isReplace) {
    map_.BuildSinglepart(Data::Chip[arg.ChipDataId], origin + arg.Offset, arg.SebFrame, arg.SebLayer,
                         Map::BuildFlags::ShowEffect, isReplace);
  };
  // The ground has to be complete before passages and buildings go onto it one by one.
  map_.BuildMultipart(chip_, origin, direction_, &blocks, true);
  for (const Arg& arg : passages) build(arg, false);
  for (const Arg& arg : others) build(arg, true);
}

void MovePlan::RestoreZoneContents(const Location& origin, const List<Arg>& args) {
  // Houses exist again only after RebuildZone. A resident whose house is not at the expected cell
  // is skipped.
  for (const StaffMigration& migration : staffMigrations_) {
    Entity* house = map_.GetBuilding(ChipType::StaffHouse, origin + migration.Offset);
    if (house) world_.GetSystem<StaffSystem>().AddStaffToHouse(*house, Data::Staff.Find(migration.StaffDataId));
  }
  // The single builds pass no step count on, so the noted ones are set here, where the cell holds
  // a chip of this zone.
  for (const Arg& arg : args) {
    const Entity* block = map_.GetMapChip(chip_, origin + arg.Offset);
    if (block) block->Require<ChipComponent>().ChangeStepsNum(arg.StepsNum, true);
  }

  // Looked up anew, because the component seen at pick-up went with the old zone.
  const ZoneComponent* zone = FindZone();
  Entity* zoneEntity = zone ? &zone->GetEntity() : nullptr;
  for (const GoodsSetting& setting : goodsSettings_) {
    Entity* shop = setting.Offset.IsEmpty() ? zoneEntity : map_.GetBuilding(origin + setting.Offset);
    if (shop) GoodsSystem::SetGoodsDataId(*shop, setting.SlotIndex, setting.GoodsDataId);
  }
  // Restocking follows the loop so that the slots already name their goods.
  if (zoneEntity) GoodsSystem::Restock(*zoneEntity, GoodsSystem::RestockRateToMaxValueWhenReplaced);
}

void MovePlan::RebuildCourse(const Location& origin, const List<Arg>& args) {
  CreateAttraction(origin, args);
  map_.BuildMultipart(chip_, origin, direction_, &args, true);
  CourseComponent* course = FindCourse();
  if (!course) return;

  Cells cells;
  // The noted height replaces the one that the addition gives, so the origin's height is not added
  // to the route's.
  for (const Location& offset : courseOffsets_) cells.Add(AtHeight(origin + offset, offset.Hi));
  // The locations must be in place before the slopes and smoothed positions are worked out.
  course->ChangeLocations(std::move(cells));
  course->AdjustSlopes();
  course->UpdateSmoothedPositions();
}

void MovePlan::RebuildAttraction(const Location& origin, const List<Arg>& args) {
  map_.BuildMultipart(chip_, origin, direction_, &args, false);
  // The multipart build has made the attraction by now, so it can be found and its building given
  // the noted height.
  const AttractionComponent* attraction = FindAttraction();
  const Entity* building = attraction ? map_.GetBuilding(chip_, attraction->UsageLoc()) : nullptr;
  if (building) building->Require<ChipComponent>().ChangeStepsNum(stepsNum_, false);
}

}  // namespace merrow
