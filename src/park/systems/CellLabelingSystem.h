#pragma once

#include <cstdint>
#include <vector>

#include "framework/data/Location.h"
#include "park/world/SystemBase.h"

namespace merrow {

// Labels the cells that can be walked to from the map's corner, once after any chips have changed, and announces those
// whose label changed.
//
// Each cell's walkability is kept beside the labels, so that the flood reads a byte a cell instead of the cell's chips.
// A chip event makes the cells of its chip and their eight neighbours (which a zone reshapes with it) stale; only those
// are looked at again.
class CellLabelingSystem : public SystemBase {
 public:
  static constexpr int kCutOff = 0;
  static constexpr int kConnected = 1;

  // Whatever lies outside the map is cut off.
  int GetLabelAt(const Location& location) const;
  int GetLabelAt(int index) const { return index >= 0 && index < cellLabels_.Count() ? cellLabels_[index] : kCutOff; }

  void OnCreate() override;
  void OnUpdate(int frameCount) override;
  void OnDynamicRender(Graphics& g) override;
  void OnDestroy() override;

 private:
  bool IsWalkable(const Location& cell) const;
  void MarkStale(const Entity* chip, const Location& cell);
  void RenewWalkability();
  List<int> FloodFromCorner() const;

  List<int> cellLabels_;  // By cell index.
  bool needToUpdate_ = true;
  std::vector<uint8_t> isWalkable_;  // By cell index; good for every cell that is not stale.
  std::vector<uint8_t> isStale_;     // By cell index.
  std::vector<int> staleCells_;      // The indices marked in isStale_, each once.
  bool isAllStale_ = true;
};

}  // namespace merrow
