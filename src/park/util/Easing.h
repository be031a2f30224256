#pragma once

#include <concepts>

#include "framework/data/Point.h"
#include "park/util/Merrow.h"

namespace merrow {

// The value at `frame` of a movement from v0 to v1 that lasts `length` frames. Unless a curve says otherwise, it is
// exactly v0 before the start and v1 from the end on. With int values the result is an int, cut towards zero.
class Easing {
 public:
  enum class Type { Linear, SineInOut, CubicOut, CubicInOut, BackIn, BackOut, ElasticIn, ElasticOut };

  Easing() = delete;

  static PointF Linear(const PointF& p0, const PointF& p1, int length, int frame);
  static float SineInOut(float v0, float v1, int length, int frame);
  // The curve runs on outside 0 to length, which must be positive.
  static int CubicOut(int v0, int v1, int length, int frame);
  static float CubicInOut(float v0, float v1, int length, int frame);
  static PointF CubicInOut(const PointF& p0, const PointF& p1, int length, int frame);
  static float ElasticIn(float v0, float v1, int length, int frame);
  static float ElasticOut(float v0, float v1, int length, int frame);

  // Draws back before it starts.
  static float BackIn(float v0, float v1, int length, int frame);
  template <std::integral Int>
  static int BackIn(Int v0, Int v1, int length, int frame) {
    return ToInt(BackIn(static_cast<float>(v0), static_cast<float>(v1), length, frame));
  }
  // Overshoots before it settles.
  static float BackOut(float v0, float v1, int length, int frame);
  template <std::integral Int>
  static int BackOut(Int v0, Int v1, int length, int frame) {
    return ToInt(BackOut(static_cast<float>(v0), static_cast<float>(v1), length, frame));
  }

  // A jump that peaks at `height` half way, and falls on below 0 after the end.
  static float Parabola(float height, int length, int frame);
  static int Parabola(int height, int length, int frame) {
    return ToInt(Parabola(static_cast<float>(height), length, frame));
  }
};

}  // namespace merrow
