/*
 * Finds wall entities through a table keyed by the map index of their cell. Adding and removing
 * keep the table in step with the entities, and a load rebuilds it from their positions.
 */
#include "park/systems/WallSystem.h"

#include "park/components/WallComponent.h"
#include "park/world/EntityFactory.h"
#include "park/world/Map.h"

namespace merrow {

void WallSystem::OnLoad() {
  indexToWall_.Clear();
  for (const Ref<Entity>& wall : GetEntities(EntityType::Wall))
    indexToWall_.Set(GetMap().IsoPositionToIndex(wall->Position()), wall);
}

Entity* WallSystem::GetWall(const Location& cell) const {
  return indexToWall_.GetOrDefault(GetMap().LocationToIndex(cell)).Get();
}

void WallSystem::AddWall(WallType type, Direction::Bits bits, const Location& cell) {
  if (const Entity* wall = GetWall(cell)) {
    wall->Require<WallComponent>().AddDirBits(bits);
  } else {
    indexToWall_.Add(GetMap().LocationToIndex(cell), EntityFactory::CreateWall(type, bits, cell));
  }
}

void WallSystem::AddWallAround(const Location& cell) {
  for (const Direction dir : Direction::FourWays) {
    const Location neighbour = cell + Direction::Offset::Of(dir);
    // The fence stands on the undeveloped neighbour, on the side that faces back to the cell,
    // hence the inverted direction.
    if (GetMap().GetMapChip(ChipType::Undeveloped, neighbour))
      AddWall(WallType::FenceOfUndevelopedInLot, dir.Invert().ToBits(), neighbour);
  }
}

void WallSystem::RemoveWall(const Location& cell) {
  Entity* wall = GetWall(cell);
  if (!wall) return;
  // Destroyed while the table still holds its reference, since removing the entry first could drop
  // the last one behind this pointer.
  wall->Destroy();
  indexToWall_.Remove(GetMap().LocationToIndex(cell));
}

}  // namespace merrow
