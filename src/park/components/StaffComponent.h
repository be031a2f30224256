#pragma once

#include "framework/data/Location.h"
#include "park/world/Component.h"

namespace merrow {

class StaffData;

// A member of the cast, who paces in front of a staff house.
class StaffComponent : public Component {
 public:
  StaffComponent() = default;
  StaffComponent(const StaffData& staffData, Ref<Entity> house);

  StaffData& GetStaffData() const;
  const Ref<Entity>& House() const { return house_; }
  void SetHouse(Ref<Entity> house) { house_ = std::move(house); }
  bool IsLivingInHouse() const { return house_ != nullptr; }

  // The house's cell, then ring after ring around it. Empty without a house.
  List<Location> EnumerateEffectRange() const;

  void Update() override { Control(); }
  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 private:
  void Control();

  int staffDataId_ = 0;
  Ref<Entity> house_;
};

}  // namespace merrow
