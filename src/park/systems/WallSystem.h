#pragma once

#include "park/world/SystemBase.h"
#include "park/world/WallType.h"

namespace merrow {

// Keeps the fences of the map, at most one wall entity a cell.
class WallSystem : public SystemBase {
 public:
  // A cell that has a wall keeps its type and gains the sides.
  void AddWall(WallType type, Direction::Bits bits, const Location& cell);
  // Fences off the undeveloped neighbours of a cell that has been dug.
  void AddWallAround(const Location& cell);
  void RemoveWall(const Location& cell);
  // Null when the cell has none.
  Entity* GetWall(const Location& cell) const;

  void OnLoad() override;

 private:
  Dictionary<int, Ref<Entity>> indexToWall_;
};

}  // namespace merrow
