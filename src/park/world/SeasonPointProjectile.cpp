/*
 * Shows one emotion icon flying from its start to the pot. Position and opacity are both worked
 * out from frame_ at each drawing, so the two end points and that counter are all that has to be
 * saved of the motion.
 */
#include "park/world/SeasonPointProjectile.h"

#include "R/Icon.h"
#include "framework/data/Graph.h"
#include "framework/data/StreamUtil.h"
#include "framework/graphics/ResourceManager.h"
#include "park/components/ScopedTranslucency.h"
#include "park/tables/Data.h"
#include "park/tables/EmotionData.h"
#include "park/util/ResourceManagerExtension.h"

namespace merrow {

// There is no range check here; the id was checked when it was built, in Deserialize too.
EmotionData& SeasonPointProjectile::emotionData() const { return Data::Emotion[emotionDataId_.Value()]; }

PointF SeasonPointProjectile::CalcPosition() const {
  constexpr int kSpeedingUp = -50;
  // Both axes use the same frame, length and strength, so they reach the goal together.
  const auto ease = [this](int from, int to) {
    return static_cast<float>(Graph::Easing(from, to, FRAME_LENGTH, frame_, kSpeedingUp));
  };
  return {ease(startPosition_.X(), goalPosition_.X()), ease(startPosition_.Y(), goalPosition_.Y())};
}

void SeasonPointProjectile::Draw(Graphics& g) const {
  // It shows only as it nears the pot.
  constexpr int kFadeInLength = 15;
  // Frame 75 gives time 0 and frame 90 gives 15, the full length. The object needs its name: an
  // unnamed one would be gone before the icon is drawn.
  const ScopedTranslucency fade(g, Graph::Easing(0, 255, kFadeInLength, frame_ - (FRAME_LENGTH - kFadeInLength), -100));
  // Qualified, because inside this class plain Point is the method.
  const velmo::Point at(CalcPosition());
  ResourceManagerExtension::DrawSebEx(*R::Icon::Res(), g, at.X, at.Y, R::Icon::SEB_ICO16X16_EMOTION,
                                      emotionData().iconSebFrame, 100, Graphics::kCentered);
}

void SeasonPointProjectile::Serialize(OutputStream& stream) const {
  StreamUtil::WriteObject(stream, emotionDataId_);
  StreamUtil::WriteObject(stream, point_);
  StreamUtil::WriteObject(stream, startPosition_);
  StreamUtil::WriteObject(stream, goalPosition_);
  StreamUtil::WriteInt(stream, frame_);
}

void SeasonPointProjectile::Deserialize(InputStream& stream) {
  // Through the checking constructors: an emotion of no row, or a negative point, fails the reading.
  emotionDataId_ = EmotionDataId(StreamUtil::ReadObject<EmotionDataId>(stream).Value());
  point_ = SeasonPoint(StreamUtil::ReadObject<SeasonPoint>(stream).Value());
  startPosition_ = StreamUtil::ReadObject<ScreenPosition>(stream);
  goalPosition_ = StreamUtil::ReadObject<ScreenPosition>(stream);
  // The flight goes on from the saved frame.
  frame_ = StreamUtil::ReadInt(stream);
}

}  // namespace merrow
