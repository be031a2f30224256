/*
 * Sizes a visitor's gauges to the emotion table when built, and saves and restores them with their
 * progress.
 */
#include "park/components/EmotionComponent.h"

#include "framework/data/StreamUtil.h"
#include "park/tables/Data.h"
#include "park/tables/EmotionData.h"
#include "park/util/Extensions.h"

namespace merrow {

void Emotion::Serialize(OutputStream& stream) const {
  // Nothing but position tells the three numbers apart, so Deserialize must list them in this same
  // order.
  for (const int field : {Value, MaxValue, Point}) StreamUtil::WriteInt(stream, field);
}

void Emotion::Deserialize(InputStream& stream) {
  for (int* field : {&Value, &MaxValue, &Point}) *field = StreamUtil::ReadInt(stream);
}

// With 3 rows and a maxValue of 100, this makes three gauges at 0 of 100, without points.
EmotionComponent::EmotionComponent(int maxValue) { emotions_.Resize(Data::Emotion.Length(), {.MaxValue = maxValue}); }

void EmotionComponent::Serialize(OutputStream& stream) const { StreamUtil::WriteArray(stream, emotions_); }

void EmotionComponent::Deserialize(InputStream& stream) {
  emotions_ = IEnumerableExtension::ToVector(StreamUtil::ReadArray<Array<Emotion>>(stream));
}

}  // namespace merrow
