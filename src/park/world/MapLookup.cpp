/*
 * Answers what stands where. By cell, lookups start at the floor chip, which holds the link to its
 * building, and a filter may then reject the result; by id or type, they read two indexes that
 * RegisterChip and UnregisterChip fill. Both of these also raise chipsRevision_, by which the
 * cached tree count notices that it is out of date.
 */
#include "park/components/ChipComponent.h"
#include "park/components/MapChipComponent.h"
#include "park/components/SpriteComponent.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/world/Map.h"

namespace merrow {

ChipData& Map::RowOf(const Entity& chip) { return chip.Require<ChipComponent>().GetChipData(); }

Map::Filter::Filter(const ChipData& chipData) : Filter(chipData.id) {}

Entity* Map::Filter::Apply(Entity* chip) const {
  // Null passes straight through, so a lookup can be wrapped in a filter without a test of its
  // own.
  if (!chip) return nullptr;
  const ChipData& row = RowOf(*chip);
  // The order of this array must match the values of column_, which is used as the index.
  const int columns[] = {row.id, Ordinal(row.type), Ordinal(row.category), Ordinal(row.subcategory)};
  return columns[Ordinal(column_)] == value_ ? chip : nullptr;
}

Entity* Map::GetMapChip(const Filter& filter, const Location& cell) const { return filter.Apply(GetMapChip(cell)); }

// A cell without a floor chip has no building either. Any cell of a footprint gives the same
// building, not just its anchor.
Entity* Map::GetBuilding(const Location& cell) const {
  const Entity* mapChip = GetMapChip(cell);
  return mapChip ? mapChip->Require<MapChipComponent>().Building().Get() : nullptr;
}

Entity* Map::GetBuilding(const Filter& filter, const Location& cell) const { return filter.Apply(GetBuilding(cell)); }

Entity* Map::GetBuildingByFlag(int flag, const Location& cell) const {
  Entity* building = GetBuilding(cell);
  return building && RowOf(*building).Check(flag) ? building : nullptr;
}

Entity* Map::GetChip(const Location& cell) const {
  Entity* building = GetBuilding(cell);
  return building ? building : GetMapChip(cell);
}

// The filter is tried on each layer in turn. If a building does not match, a matching floor below
// it is still found, where GetChip(cell) would return the building.
Entity* Map::GetTopmost(const Filter& filter, const Location& cell) const {
  Entity* building = GetBuilding(filter, cell);
  return building ? building : GetMapChip(filter, cell);
}

Entity* Map::GetChipByType(ChipType type, const Location& cell) const { return GetTopmost(type, cell); }

// Searches only the layer that the row belongs to, so a floor chip is found under a building too.
Entity* Map::GetChip(const ChipData& chipData, const Location& cell) const {
  return Filter(chipData).Apply(GetChipByLayer(chipData.layer, cell));
}

Entity* Map::GetChip(int chipDataId, const Location& cell) const { return GetChip(Data::Chip[chipDataId], cell); }

Entity* Map::GetChipByLayer(ChipLayer layer, const Location& cell) const {
  return layer == ChipLayer::Lower ? GetMapChip(cell) : GetBuilding(cell);
}

bool Map::ExistsMapChipOrBuilding(const Filter& filter, const Location& cell) const {
  return GetTopmost(filter, cell) != nullptr;
}

int Map::GetStepsNum(int chipDataId, const Location& cell) const {
  // Any building on the cell answers, whatever its id; chipDataId is compared only for the floor.
  // Nothing found gives 0.
  const Entity* chip = GetBuilding(cell);
  if (!chip) chip = GetMapChip(chipDataId, cell);
  return chip ? chip->Require<ChipComponent>().StepsNum() : 0;
}

int Map::GetSebLayer(int chipDataId, const Location& cell) const {
  const Entity* chip = GetTopmost(chipDataId, cell);
  return chip ? chip->Require<SpriteComponent>().Layer() : -1;
}

// The floor comes first and the building second, so the list runs from bottom to top.
Map::EntityList Map::EnumerateChips(const Location& cell) const {
  EntityList chips;
  for (Entity* chip : {GetMapChip(cell), GetBuilding(cell)}) {
    if (chip) chips.Add(chip);
  }
  return chips;
}

// Chips come grouped in the order of the ids, and an id given twice lists its chips twice.
Map::EntityList Map::EnumerateChipEntitiesByDataIds(const List<int>& chipDataIds) const {
  EntityList chips;
  for (const int id : chipDataIds) chips.AddRange(chipDataIdToChipEntities_.GetOrEmpty(id));
  return chips;
}

Map::EntityList Map::EnumerateChipEntitiesByTypes(const List<ChipType>& types) const {
  EntityList chips;
  for (const ChipType type : types) chips.AddRange(chipTypeToChipEntities_.GetOrEmpty(type));
  return chips;
}

Entity* Map::GetChipByDataId(int chipDataId) const {
  const EntityList& chips = chipDataIdToChipEntities_.GetOrEmpty(chipDataId);
  return chips.IsEmpty() ? nullptr : chips.First().Get();
}

int Map::CountTreesInLot() const {
  const std::array<int, 4> lotBounds{mapLot_.Left(), mapLot_.Top(), mapLot_.Right(), mapLot_.Bottom()};
  // Counted again only if a chip was registered or unregistered, or the lot's bounds moved. Both
  // are compared because the lot can grow without any chip changing.
  if (treesInLot_.chipsRevision != chipsRevision_ || treesInLot_.lotBounds != lotBounds) {
    const auto count = std::ranges::count_if(PeekChipEntitiesByType(ChipType::Tree), [&](const Ref<Entity>& tree) {
      return LotContains(tree->Require<ChipComponent>().GetLocation());
    });
    treesInLot_ = {chipsRevision_, lotBounds, static_cast<int>(count)};
  }
  return treesInLot_.count;
}

// The buildings that may be drawn over the point stand on its ground cell, on cells in front of it, or a little behind
// it; each is asked once, at its anchor, for the depth of its picture there, and the one in front wins as it does on
// the screen.
Location Map::CellDrawnAt(const PointF& position) const {
  const Location ground = MapChip::ToCellLocation(position);
  // Stays the answer if no building's picture covers the point. Like ToCellLocation, it is not
  // checked against the map.
  Location best = ground;
  int bestDepth = std::numeric_limits<int>::min();
  for (int dx = -kPictureReachAside; dx <= kPictureReachBehind; ++dx) {
    for (int dy = -kPictureReachAside; dy <= kPictureReachBehind; ++dy) {
      // Drawing depth grows with Xi + Yi, so this sum bounds how far back the search goes.
      if (dx + dy < -kPictureReachForward) continue;
      const Location cell(ground.Xi + dx, ground.Yi + dy);
      const Entity* building = GetBuilding(cell);
      if (!building) continue;
      const auto& chip = building->Require<ChipComponent>();
      // A building found from a cell other than its anchor is skipped, or a 2 by 2 one could be
      // asked four times.
      if (chip.GetLocation().Xi != cell.Xi || chip.GetLocation().Yi != cell.Yi) continue;
      const std::optional<int> depth = chip.DepthOfPictureAt(position);
      // On equal depth the building met first is kept.
      if (depth && *depth > bestDepth) {
        best = cell;
        bestDepth = *depth;
      }
    }
  }
  return best;
}

// Files the chip under the id and type it has now, so its data must be final before the call.
void Map::RegisterChip(Entity& chip) {
  const ChipData& row = RowOf(chip);
  chipDataIdToChipEntities_.Add(row.id, &chip);
  chipTypeToChipEntities_.Add(row.type, &chip);
  ++chipsRevision_;
}

// Looks the chip up by its current row. If the data had already changed, the search would go to
// the new id and type and the old entries would stay behind.
void Map::UnregisterChip(Entity& chip) {
  const ChipData& row = RowOf(chip);
  chipDataIdToChipEntities_.Remove(row.id, &chip);
  chipTypeToChipEntities_.Remove(row.type, &chip);
  ++chipsRevision_;
}

}  // namespace merrow
