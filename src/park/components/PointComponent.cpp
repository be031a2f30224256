/*
 * Saves and loads the kind and then the amount; both methods must keep that order.
 */
#include "park/components/PointComponent.h"

#include "park/components/SavedFields.h"

namespace merrow {

void PointComponent::Serialize(OutputStream& stream) const { WriteFields(stream, type_, value_); }

void PointComponent::Deserialize(InputStream& stream) { ReadFields(stream, type_, value_); }

}  // namespace merrow
