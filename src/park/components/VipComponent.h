#pragma once

#include "park/world/Component.h"

namespace merrow {

class ChipData;
class VipData;

// Marks a visitor as a VIP who has come for one attraction.
class VipComponent : public Component {
 public:
  VipComponent() = default;
  VipComponent(const VipData& vipData, const ChipData& targetChipData);

  VipData& GetVipData() const;
  int TargetChipDataId() const { return targetChipDataId_; }
  // Null when the table has no such row.
  ChipData* TargetChipData() const;

  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 private:
  int vipDataId_ = 0;
  int targetChipDataId_ = 0;
};

}  // namespace merrow
