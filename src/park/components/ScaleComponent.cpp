/*
 * Saves and restores one float, the draw scale, with a write and a read that must stay matched.
 */
#include "park/components/ScaleComponent.h"

#include "park/components/SavedFields.h"

namespace merrow {

void ScaleComponent::Serialize(OutputStream& stream) const { WriteFields(stream, value_); }

void ScaleComponent::Deserialize(InputStream& stream) { ReadFields(stream, value_); }

}  // namespace merrow
