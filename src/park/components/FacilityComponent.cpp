/*
 * Saves a facility's serial number and popularity as two bare integers.
 */
#include "park/components/FacilityComponent.h"

#include "framework/data/StreamUtil.h"

namespace merrow {

void FacilityComponent::Serialize(OutputStream& stream) const {
  StreamUtil::WriteInt(stream, serialNumber_);
  StreamUtil::WriteInt(stream, popularity_);
}

void FacilityComponent::Deserialize(InputStream& stream) {
  // Keeps Serialize's order: swapped, the popularity would land in the serial number.
  serialNumber_ = StreamUtil::ReadInt(stream);
  popularity_ = StreamUtil::ReadInt(stream);
}

}  // namespace merrow
