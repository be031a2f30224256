#pragma once

#include "framework/data/ISerializable.h"
#include "framework/data/Point.h"
#include "framework/data/StreamUtil.h"
#include "park/util/Merrow.h"

// The values that season points are made of. The constructors check their ranges; a stored value is taken as it is.

namespace merrow {

// One int, checked by the constructor of the type that holds it and written as a 32-bit integer.
template <class Self>
class CheckedInt {
 public:
  int Value() const { return value_; }
  bool operator==(const CheckedInt&) const = default;
  bool Equals(const Self& other) const { return *this == other; }
  int GetHashCode() const { return value_; }
  String ToString() const { return Concat(value_); }

  void Serialize(OutputStream& stream) const { StreamUtil::WriteInt(stream, value_); }
  void Deserialize(InputStream& stream) { value_ = StreamUtil::ReadInt(stream); }

 protected:
  CheckedInt() = default;
  explicit CheckedInt(int value) : value_(value) {}

 private:
  int value_ = 0;
};

// An amount of season points, never negative.
class SeasonPoint : public CheckedInt<SeasonPoint> {
 public:
  SeasonPoint() = default;
  explicit SeasonPoint(int value);
};

// The id of a row of the emotion table.
class EmotionDataId : public CheckedInt<EmotionDataId> {
 public:
  EmotionDataId() = default;
  explicit EmotionDataId(int value);
};

// A point of the game view.
class ScreenPosition {
 public:
  ScreenPosition() = default;
  ScreenPosition(int x, int y) : x_(x), y_(y) {}
  // Where the camera shows that position now; it does not follow later scrolling.
  explicit ScreenPosition(const PointF& worldPosition);

  int X() const { return x_; }
  int Y() const { return y_; }
  bool operator==(const ScreenPosition&) const = default;
  bool Equals(const ScreenPosition& other) const { return *this == other; }
  int GetHashCode() const { return x_ ^ y_; }
  String ToString() const { return Concat(u"(", x_, u", ", y_, u")"); }

  void Serialize(OutputStream& stream) const;
  void Deserialize(InputStream& stream);

 private:
  int x_ = 0;
  int y_ = 0;
};

}  // namespace merrow
