/*
 * Saves the reference to the resident as the component's only field, so both directions must name
 * the same one.
 */
#include "park/components/StaffSlotComponent.h"

#include "park/components/SavedFields.h"

namespace merrow {

void StaffSlotComponent::Serialize(OutputStream& stream) const { WriteFields(stream, staff_); }

void StaffSlotComponent::Deserialize(InputStream& stream) { ReadFields(stream, staff_); }

}  // namespace merrow
