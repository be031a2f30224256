#pragma once

#include "park/world/Component.h"

namespace merrow {

// Who lives in a staff house.
class StaffSlotComponent : public Component {
 public:
  const Ref<Entity>& Staff() const { return staff_; }
  void SetStaff(Ref<Entity> staff) { staff_ = std::move(staff); }

  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 private:
  Ref<Entity> staff_;
};

}  // namespace merrow
