#pragma once

#include "framework/data/Location.h"
#include "park/world/SystemBase.h"

namespace merrow {

// Labels the cells that can be walked to from the map's corner, once after any chips have changed, and announces those
// whose label changed.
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
  void OnDestroy() override { cellLabels_.Clear(); }

 private:
  bool IsWalkable(const Location& cell) const;
  List<int> FloodFromCorner() const;

  List<int> cellLabels_;  // By cell index.
  bool needToUpdate_ = true;
};

}  // namespace merrow
