#pragma once

#include "screens/staff/SubFormStaffList.h"

namespace merrow {

// The cast list, from which the player looks a cast member up, moves one, or advertises for an empty house.
class SubFormStaffListSub : public SubFormStaffList {
 public:
  // Starts on the house with that serial number, if one has it.
  explicit SubFormStaffListSub(int serialNumber = -1) : SubFormStaffList(serialNumber) {}

  bool Init() override;
  bool Update() override;
  bool OnTouch(Key::ID key) override;

 private:
  void UpdateList() override;
  void UpdateInfo();
  void OnVacantHouseChosen(const Ref<Entity>& house) override;
  void ShowHouse(const Entity& house);

  WeakRef<Entity> recruitHouse_;  // Confirmed, and advertised at the next update.
};

}  // namespace merrow
