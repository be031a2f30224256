#pragma once

#include "framework/data/Location.h"
#include "park/world/SystemBase.h"

namespace merrow {

// Finds treasures by cell, and opens a dug chest when it is tapped or built over. Heights are ignored.
class TreasureSystem : public SystemBase {
 public:
  void CreateTreasure(const Location& location, int treasureDataId);
  // Null when the cell has none.
  Entity* TryGetTreasureEntity(const Location& location) const;
  // False when the cell has none.
  bool DigTreasure(const Location& location);

  void OnCreate() override;
  void OnLoad() override;
  void OnDynamicRender(Graphics& g) override;

 private:
  TreasureComponent* FindTreasure(const Location& location) const;
  void OnMyTouchEvent(const MyTouchEvent& ev);
  void OnChipBuilt(const ChipBuiltEvent& ev);

  Dictionary<Location, Ref<Entity>> treasureTable_;
};

}  // namespace merrow
