/*
 * Fills the live map in one of two ways: from the shipped template for a new game, or from the
 * saved entities on load. A new game goes over the template's first floor in passes, because the
 * walls depend on the finished plot and on the chips and buildings next door. Which land starts
 * out wild, and which buildings stand, depends on the areas that are open, so AreaSystem must know
 * them beforehand. Loading puts the saved chips back into the grid, then renews costs and node
 * flags, and corrects older saves last. The monorail is laid by a separate call.
 */
#include "park/components/ChipComponent.h"
#include "park/components/SpriteComponent.h"
#include "park/state/AppData.h"
#include "park/state/SaveIndex.h"
#include "park/systems/AreaSystem.h"
#include "park/systems/TreasureSystem.h"
#include "park/systems/WallSystem.h"
#include "park/tables/AreaData.h"
#include "park/tables/Data.h"
#include "park/tables/DataQuerySystem.h"
#include "park/util/Define.h"
#include "park/world/Area.h"
#include "park/world/Map.h"
#include "park/world/OldSaveFixes.h"
#include "park/world/World.h"

namespace merrow {

void Map::OnNewGame() {
  const List<const mapdata::MapChip*> cells = dataMap_->GetFloor().EnumerateMapChips();
  for (const mapdata::MapChip* cell : cells) {
    // The list holds null for absent cells; the check is made in this pass alone, and the later
    // loops dereference the same pointers directly.
    if (Require(cell).IsUndevelopedInLot()) mapLot_.UpdateRange(cell->GetLocation());
  }
  for (const mapdata::MapChip* cell : cells) BuildFirstMapChip(*cell);
  for (const mapdata::MapChip* cell : cells) {
    // A building covers several cells but is built once, from its last one: a 2 by 2 building
    // whose first cell is (4, 6) is built at (5, 7).
    if (cell->IsBuildingParent()) BuildFirstBuilding(*cell);
  }
  for (const Ref<Entity>& mapChip : mapChips_) CreateWall(*mapChip);
  for (const mapdata::MapChip* cell : cells) {
    if (cell->TreasureId() != -1)
      world_.GetSystem<TreasureSystem>().CreateTreasure(cell->GetLocation(), cell->TreasureId());
  }
}

void Map::BuildFirstMapChip(const mapdata::MapChip& cell) {
  const bool isInLot = cell.IsUndevelopedInLot();
  // Ground is never replaced. Inside the plot only a dummy cell becomes wild land, so a cell that
  // is already undeveloped keeps its own chip, such as the rock; outside, only a cell of an
  // unopened infrastructure area does.
  const bool isWildLand = !cell.IsGround() && (isInLot ? cell.IsDummy() : NeedToChangeToUndevelopedChip(cell));
  const bool isRock = isInLot && cell.GetModelId(false) == Define::UNDEVELOPED_ROCK_DATA_ID;

  ChipData& chipData = isWildLand ? Data::Chip[Define::UNDEVELOPED_LAND_DATA_ID] : Require(cell.GetModel(false));
  int frame = cell.GetFrame(false);
  if (cell.IsGround()) {
    // Ground keeps its own chip but takes its frame from the row found for the Ground type. Wild
    // land and rock draw from the chip being built, and other cells keep the template's frame.
    frame = DrawVariety(Require(DataQuerySystem::GetChipDataByType(ChipType::Ground)));
  } else if (isWildLand || isRock) {
    frame = DrawVariety(chipData);
  }
  Build(chipData, cell.GetLocation(), Direction::Right, frame, 0);
}

bool Map::NeedToChangeToUndevelopedChip(const mapdata::MapChip& cell) const {
  const AreaId& areaId = cell.GetAreaId();
  // The monorail's area keeps its template chips even while it is closed.
  return areaId.IsInfraArea() && areaId.GetInfraAreaId().Value() != Define::MONORAIL_AREA_DATA_ID &&
         !world_.GetSystem<AreaSystem>().IsInfraAreaOpened(areaId.GetInfraAreaId());
}

void Map::BuildFirstBuilding(const mapdata::MapChip& cell) {
  const Area* area = world_.GetSystem<AreaSystem>().TryFindInfraAreaByLocation(cell.GetLocation());
  // A location in no infrastructure area gives null here, and its building is built.
  if (area && area->IsClosed()) return;
  ChipData& chipData = Require(cell.GetModel(true));
  Build(chipData, cell.GetLocation(), Direction::Right, cell.GetFrame(true),
        chipData.CanRotate() ? Direction::Right.Value() : 0);
}

void Map::CreateWall(const Entity& mapChip) {
  const ChipType type = RowOf(mapChip).type;
  if (type != ChipType::Undeveloped && type != ChipType::Water) return;

  const Location cell = mapChip.Require<ChipComponent>().GetLocation();
  // Water is fenced as water wherever it lies; only undeveloped land is told apart by the plot.
  const WallType wall = type == ChipType::Water ? WallType::WaterFence
                        : LotContains(cell)     ? WallType::FenceOfUndevelopedInLot
                                                : WallType::FenceOfUndevelopedOutOfLot;
  // Outside the plot, closed areas are also fenced off from one another.
  const auto isInAnotherArea = [&](const Location& neighbour) {
    const auto& areas = world_.GetSystem<AreaSystem>();
    const AreaData* own = areas.FindAreaData(cell);
    const AreaData* other = areas.FindAreaData(neighbour);
    // A neighbour without an area does not count, but seen from that neighbour this cell does. The
    // border between an area and land without one is thus fenced from the outer side only, while
    // two areas each fence their own side.
    return other && (!own || own->GetAreaId() != other->GetAreaId());
  };
  const Direction::Bits sides = Direction::SearchDirBitsFourWays([&](const Location& offset) {
    // A side is fenced where the neighbour is not of the same type, so a water cell with water on
    // three sides gets one fence, and one amid water gets none.
    return !ExistsMapChipOrBuilding(type, cell + offset) ||
           (wall == WallType::FenceOfUndevelopedOutOfLot && isInAnotherArea(cell + offset));
  });
  if (sides != Direction::Bits::None) world_.GetSystem<WallSystem>().AddWall(wall, sides, cell);
}

void Map::BuildMonorail() {
  // The stations lie on the ground, and the track one step up.
  constexpr int kFirstStationId = 80;
  constexpr int kLastStationId = 83;

  ChipData& monorail = Require(DataQuerySystem::GetChipDataByType(ChipType::Monorail));
  for (const mapdata::MapChip* cell : dataMap_->GetFloor().EnumerateMapChips()) {
    if (!Require(cell).GetAreaId().IsMonorail()) continue;
    const int id = cell->GetAreaId().GetMonorailId();
    Location location = cell->GetLocation();
    // Both ends of the range are stations: 80 and 83 lie at height 0, 79 and 84 at height 1.
    location.Hi = id >= kFirstStationId && id <= kLastStationId ? 0 : 1;
    Build(monorail, location, Direction::Right, 0, id - AreaId::MonorailBasisId);
  }
}

void Map::OnLoad() {
  const EntityList mapChips = world_.GetEntities(EntityType::MapChip);
  for (const Ref<Entity>& mapChip : mapChips) {
    const auto& chip = mapChip->Require<ChipComponent>();
    SetMapChip(chip.GetLocation(), *mapChip);
    RegisterChip(*mapChip);
    if (chip.IsTempDynamic()) tempDynamicChips_.Add(mapChip);
  }
  // The links to the buildings came with the save, so these costs already count them.
  for (const Ref<Entity>& mapChip : mapChips) RenewEdgeCosts(*mapChip);

  for (const Ref<Entity>& building : world_.GetEntities(EntityType::Building)) {
    RegisterChip(*building);
    NavGraphNodeFlagsOn(RowOf(*building), building->Require<ChipComponent>().GetLocation(),
                        building->Require<SpriteComponent>().Frame());
  }

  // The fixes look chips up by type and by cell and may destroy buildings, so they wait until the
  // grid and the register are filled again.
  ApplyOldSaveFixes(*this, S::Int(SAVEI_SAVEDATA_APPLI_VERSION));
  NoteSiteCompletion();
}

}  // namespace merrow
