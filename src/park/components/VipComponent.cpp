/*
 * Keeps a VIP's row and the wanted attraction as table ids, which are looked up on each call and
 * are all that is saved.
 */
#include "park/components/VipComponent.h"

#include "park/components/SavedFields.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/VipData.h"
#include "park/util/StreamUtil2.h"

namespace merrow {

VipComponent::VipComponent(const VipData& vipData, const ChipData& targetChipData)
    : vipDataId_(vipData.id), targetChipDataId_(targetChipData.id) {}

VipData& VipComponent::GetVipData() const { return Data::Vip[vipDataId_]; }

// Uses Find, so a caller has to handle null, unlike GetVipData, which returns a reference.
ChipData* VipComponent::TargetChipData() const { return Data::Chip.Find(targetChipDataId_); }

void VipComponent::Serialize(OutputStream& stream) const { WriteFields(stream, vipDataId_, targetChipDataId_); }

void VipComponent::Deserialize(InputStream& stream) {
  // The order must match Serialize, and both ids are read before either is checked.
  ReadFields(stream, vipDataId_, targetChipDataId_);
  StreamUtil2::CheckRowId(vipDataId_, Data::Vip);
  StreamUtil2::CheckRowId(targetChipDataId_, Data::Chip);
}

}  // namespace merrow
