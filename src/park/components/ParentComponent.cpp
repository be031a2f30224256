/*
 * Saves and loads the link to the carrying entity as a reference, not a copy.
 */
#include "park/components/ParentComponent.h"

#include "park/components/SavedFields.h"

namespace merrow {

void ParentComponent::Serialize(OutputStream& stream) const { WriteFields(stream, value_); }

void ParentComponent::Deserialize(InputStream& stream) { ReadFields(stream, value_); }

}  // namespace merrow
