#pragma once

#include "park/world/SystemBase.h"

namespace merrow {

class StaffData;

// Moves the cast into and out of their houses, and applies what each does for the shops and visitors in range.
class StaffSystem : public SystemBase {
 public:
  // False without a row, or when somebody lives there.
  bool AddStaffToHouse(Entity& house, const StaffData* staffData);
  // False when nobody does.
  bool RemoveStaffFromHouse(Entity& house);
  // Null for an empty house, and for anything else.
  static Entity* GetStaffLivingIn(const Entity& house);

  // The cell, then ring after ring around it.
  static List<Location> EnumerateStaffEffectRange(const StaffData& staffData, const Location& location);
  // A building that is no facility gets none.
  static void AddBuffToFacility(Entity& staff, Entity& building);

  void OnCreate() override;
  void OnDynamicRender(Graphics& g) override;

 private:
  void OnConstructionCompleted(const ConstructionCompletedEvent& ev);
  void OnCustomerCellChanged(const CustomerCellChangedEvent& ev);
  void OnChipDestroy(const ChipDestroyEvent& ev);
};

}  // namespace merrow
