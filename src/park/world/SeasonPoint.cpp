/*
 * Checks point amounts and emotion ids, and turns a world position into view coordinates. Only the
 * constructors from an int check their range; default construction and Deserialize go around them,
 * so a class that loads such a value builds it anew from the number to have it checked.
 */
#include "park/world/SeasonPoint.h"

#include "framework/data/StreamUtil.h"
#include "park/tables/Data.h"
#include "park/tables/EmotionData.h"
#include "park/world/Camera.h"
#include "park/world/World.h"

namespace merrow {

SeasonPoint::SeasonPoint(int value) : CheckedInt(value) {
  if (value < 0) throw ArgumentException(u"季節ポイントは 0 以上です。");
}

EmotionDataId::EmotionDataId(int value) : CheckedInt(value) {
  if (value < 0 || value >= Data::Emotion.Length()) {
    throw ArgumentOutOfRangeException(Concat(u"感情データ ID は 0 以上 ", Data::Emotion.Length(), u" 未満です。"));
  }
}

ScreenPosition::ScreenPosition(const PointF& worldPosition) {
  const Point onScreen = World::Current().GetCamera().ToScreenPosition(worldPosition);
  x_ = onScreen.X;
  y_ = onScreen.Y;
}

void ScreenPosition::Serialize(OutputStream& stream) const {
  StreamUtil::WriteInt(stream, x_);
  StreamUtil::WriteInt(stream, y_);
}

void ScreenPosition::Deserialize(InputStream& stream) {
  x_ = StreamUtil::ReadInt(stream);
  y_ = StreamUtil::ReadInt(stream);
}

}  // namespace merrow
