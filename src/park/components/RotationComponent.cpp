/*
 * Hubs and cars save the same five fields, including those their role leaves at the defaults.
 */
#include "park/components/RotationComponent.h"

#include "park/components/SavedFields.h"

namespace merrow {

void RotationComponent::Serialize(OutputStream& stream) const {
  WriteFields(stream, pivot_, axis_, speedRate_, radius_, angle_);
}

void RotationComponent::Deserialize(InputStream& stream) {
  ReadFields(stream, pivot_, axis_, speedRate_, radius_, angle_);
}

}  // namespace merrow
