#include "park/components/EmotionPointComponent.h"

#include "park/components/SavedFields.h"

namespace merrow {

void EmotionPointComponent::Serialize(OutputStream& stream) const { WriteFields(stream, emotionDataId_, value_); }

void EmotionPointComponent::Deserialize(InputStream& stream) { ReadFields(stream, emotionDataId_, value_); }

}  // namespace merrow
