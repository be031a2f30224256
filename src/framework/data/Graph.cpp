/*
 * Computes points on curves from a frame or parameter. The Easing overloads share one float
 * template and differ in how they narrow the result, while the integer Bezier and Lerp work in
 * scaled 64-bit integers and divide the scale out last.
 */
#include "framework/data/Graph.h"

#include "framework/base/Numeric.h"
#include "framework/data/FastMath.h"

namespace velmo {
namespace {

constexpr float kPi = 3.1415927f;
constexpr float kHundredPi = 314.15927f;
constexpr int kBezierEnd = 4096;
constexpr int kBezierScale = kBezierEnd * kBezierEnd;
constexpr int64_t kLerpScale = 100'000'000;

// Integer results are truncated, so the order of these float operations decides pixels. Keep it.
template <class T, class Narrow>
T Ease(T v0, T v1, T length, T frame, float edging, Narrow narrow) {
  // These two exits return the ends exactly, and keep a length of 0 from reaching the division.
  if (frame < 0) return v0;
  if (frame >= length) return v1;
  const float progress = static_cast<float>(frame) / static_cast<float>(length);
  // Half a sine wave: 0 at both ends and 1 in the middle, so the bend leaves the ends in place.
  const float bend = FastMath::Sin(progress * kPi * 180 / kPi);
  // From 0 to 100 at frame 2 of 4, edging 100 gives 0.5 + 0.318, so 81 as an integer; edging 0
  // gives 50.
  const T value =
      narrow((progress + edging / kHundredPi * bend) * static_cast<float>(v1 - v0) + static_cast<float>(v0));
  // Edging beyond 100 either way overshoots an end, so the value is clamped. v0 may be the larger
  // one.
  const T low = v0 < v1 ? v0 : v1;
  const T high = v0 < v1 ? v1 : v0;
  return value < low ? low : value > high ? high : value;
}

}  // namespace

int Graph::Easing(int v0, int v1, int length, int frame, int edging) {
  return Ease(v0, v1, length, frame, static_cast<float>(edging), [](float x) { return ToInt(x); });
}

int64_t Graph::Easing(int64_t v0, int64_t v1, int64_t length, int64_t frame, int edging) {
  return Ease(v0, v1, length, frame, static_cast<float>(edging), [](float x) { return ToLong(x); });
}

float Graph::Easing(float v0, float v1, float length, float frame, float edging) {
  return Ease(v0, v1, length, frame, edging, [](float x) { return x; });
}

std::array<int, 2> Graph::Bezier(int x1, int y1, int x2, int y2, int x3, int y3, int t) {
  const int64_t done = t;
  const int64_t left = kBezierEnd - t;
  const auto blend = [&](int a, int b, int c) {
    // The weights of a, b and c add up to 4096 squared, which the division removes. At t = 2048
    // they are a quarter, a half and a quarter, so 0, 100, 0 gives 50. A coordinate of 128 times
    // that scale already exceeds an int, hence the 64 bits.
    return static_cast<int>((left * (left * a + 2 * done * b) + done * done * c) / kBezierScale);
  };
  return {blend(x1, x2, x3), blend(y1, y2, y3)};
}

std::array<float, 2> Graph::BezierF(float x1, float y1, float x2, float y2, float x3, float y3, int t) {
  const auto done = static_cast<float>(t);
  const auto left = static_cast<float>(kBezierEnd - t);
  const auto blend = [&](float a, float b, float c) {
    return (done * c * done + ((b + b) * done * left + left * a * left)) / kBezierScale;
  };
  return {blend(x1, x2, x3), blend(y1, y2, y3)};
}

int Graph::Lerp(int v1, int v2, int length, int frame) {
  const int64_t f = frame < length ? frame : length - 1;
  // Also returns for a length of 1 or less, so the total weight below is not 0.
  if (f < 1) return v1;
  const int64_t totalWeight = length * (length + 1) / 2;
  const int64_t step = Divide((int64_t{v2} - v1) * kLerpScale, totalWeight);
  // Frame 1 weighs `length` and each later frame one less. For length 4 the total is 10 and the
  // running sums are 4, 7 and 9, so 0 to 100 passes 40, 70 and 90.
  const int64_t weightSoFar = (length - 1) * (f - 1) + length - (f - 1) * (f - 2) / 2;
  return static_cast<int>((v1 * kLerpScale + step * weightSoFar) / kLerpScale);
}

}  // namespace velmo
