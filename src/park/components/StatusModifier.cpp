/*
 * Writes and reads the type and then the value, so the two lists must match.
 */
#include "park/components/StatusModifier.h"

#include "park/components/SavedFields.h"

namespace merrow {

void StatusModifier::Serialize(OutputStream& stream) const { WriteFields(stream, Type, Value); }

void StatusModifier::Deserialize(InputStream& stream) { ReadFields(stream, Type, Value); }

}  // namespace merrow
