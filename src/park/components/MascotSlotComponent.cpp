/*
 * Saves and loads the reference from a mascot house to its mascot through the common field
 * helpers.
 */
#include "park/components/MascotSlotComponent.h"

#include "park/components/SavedFields.h"

namespace merrow {

void MascotSlotComponent::Serialize(OutputStream& stream) const { WriteFields(stream, mascot_); }

void MascotSlotComponent::Deserialize(InputStream& stream) { ReadFields(stream, mascot_); }

}  // namespace merrow
