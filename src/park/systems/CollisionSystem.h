#pragma once

#include "park/world/SystemBase.h"

namespace merrow {

// Lets visitors pick up the scattered gifts that lie close by in their own cell.
class CollisionSystem : public SystemBase {
 public:
  // What a gift does for whoever gets it. The caller destroys it.
  static void Receive(const Entity& visitor, const Entity& scatter);

  void OnUpdate(int frameCount) override;
  void OnDynamicRender(Graphics& g) override;
  void OnDestroy() override { cells_.Clear(); }

 private:
  struct Occupants {
    List<Ref<Entity>> customers;
    List<Ref<Entity>> scatters;
  };

  void SortIntoCells(bool everyCell);

  Dictionary<int, Occupants> cells_;  // By cell index, for one step.
};

}  // namespace merrow
