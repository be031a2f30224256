/*
 * Saves one emotion's points as a row id and an amount, in the same order both ways.
 */
#include "park/components/EmotionPointComponent.h"

#include "park/components/SavedFields.h"
#include "park/tables/Data.h"
#include "park/tables/EmotionData.h"
#include "park/util/StreamUtil2.h"

namespace merrow {

void EmotionPointComponent::Serialize(OutputStream& stream) const { WriteFields(stream, emotionDataId_, value_); }

void EmotionPointComponent::Deserialize(InputStream& stream) {
  ReadFields(stream, emotionDataId_, value_);
  // Must follow the read, as it tests the id just loaded.
  StreamUtil2::CheckRowId(emotionDataId_, Data::Emotion);
}

}  // namespace merrow
