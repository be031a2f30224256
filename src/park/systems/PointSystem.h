#pragma once

#include "park/world/SystemBase.h"

namespace merrow {

// Turns the emotions that visitors throw at staff houses and point boards into the park's points.
class PointSystem : public SystemBase {
 public:
  // The size of a point building's gauge; 0 for any other entity.
  static int GetPointCapacity(const Entity& entity);
  // The gauge keeps its value.
  static void SetPointType(Entity& entity, PointType type);

  void OnCreate() override;

 private:
  void OnProjectileImpact(const ProjectileImpactEvent& ev);
  void OnChipBuilt(const ChipBuiltEvent& ev);
  void OnStaffDidAdd(const StaffDidAddEvent& ev);
  void OnStaffWillRemove(const StaffWillRemoveEvent& ev) { SetPointType(*ev.House, PointType::Dummy); }
};

}  // namespace merrow
