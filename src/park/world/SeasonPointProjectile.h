/*
 * Holds one flight: the emotion, the points, both ends and a frame counter. Update only counts, so
 * the owner has to watch IsAlive and collect Point itself when it turns false.
 */
#pragma once

#include "park/world/SeasonPoint.h"

namespace velmo {
class Graphics;
}

namespace merrow {

class EmotionData;

// A season point on its way from a visitor to the gauge.
class SeasonPointProjectile {
 public:
  static constexpr int FRAME_LENGTH = 90;

  SeasonPointProjectile() = default;
  SeasonPointProjectile(EmotionDataId id, SeasonPoint point, ScreenPosition startPosition, ScreenPosition goalPosition)
      : emotionDataId_(id), point_(point), startPosition_(startPosition), goalPosition_(goalPosition) {}

  SeasonPoint Point() const { return point_; }
  EmotionData& emotionData() const;
  bool IsAlive() const { return frame_ <= FRAME_LENGTH; }
  void Update() { ++frame_; }

  PointF CalcPosition() const;
  void Draw(Graphics& g) const;

  void Serialize(OutputStream& stream) const;
  void Deserialize(InputStream& stream);

 private:
  EmotionDataId emotionDataId_;
  SeasonPoint point_;
  ScreenPosition startPosition_;
  ScreenPosition goalPosition_;
  // The first Update makes this 0. Frame 90 is still alive, and the 92nd Update, reaching 91, ends
  // the flight.
  int frame_ = -1;
};

}  // namespace merrow
