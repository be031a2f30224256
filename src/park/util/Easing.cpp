/*
 * Computes positions along a movement by turning the frame into a progress from 0 to 1 and bending
 * it with a curve. Most float curves go through Guarded, which settles the frames outside the
 * movement, so their formulas only deal with progress inside it. Points are eased one axis at a
 * time.
 */
#include "park/util/Easing.h"

#include <cmath>
#include <numbers>

#include "framework/data/Graph.h"

namespace merrow {

namespace {

// BackIn and BackOut meet their ends only if the second constant is this one plus 1: at t = 1
// BackIn's factor is 2.70158 - 1.70158 = 1.
constexpr float kOvershoot = 1.70158f;
constexpr float kOvershootPlusOne = 2.70158f;

float Progress(int length, int frame) { return static_cast<float>(frame) / static_cast<float>(length); }

// `curve` of the progress while the movement lasts, and its ends outside it.
template <class Curve>
float Guarded(float v0, float v1, int length, int frame, Curve curve) {
  // The two tests also keep a zero length away from the division in Progress.
  if (frame < 0) return v0;
  if (frame >= length) return v1;
  return static_cast<float>(curve(Progress(length, frame)));
}

// The spring's swing at a progress, with a period of three tenths of the movement.
float Swing(float progress, int length) {
  const float period = 0.3f * static_cast<float>(length);
  // The length cancels out, so only progress shapes the swing: it is -1 at 0 and 1 at 0.15.
  return std::sin((progress * static_cast<float>(length) - period / 4) * 2 * std::numbers::pi_v<float> / period);
}

template <class Ease>
PointF EachAxis(const PointF& p0, const PointF& p1, Ease ease) {
  return PointF(ease(p0.X, p1.X), ease(p0.Y, p1.Y), ease(p0.H, p1.H));
}

}  // namespace

PointF Easing::Linear(const PointF& p0, const PointF& p1, int length, int frame) {
  return EachAxis(p0, p1, [&](float v0, float v1) { return Graph::Easing(v0, v1, length, frame, 0); });
}

float Easing::SineInOut(float v0, float v1, int length, int frame) {
  return Guarded(v0, v1, length, frame,
                 [&](float t) { return v0 + (v1 - v0) * (1 - std::cos(std::numbers::pi * t)) / 2; });
}

int Easing::CubicOut(int v0, int v1, int length, int frame) {
  // Half way u is -0.5, so 0 to 100 gives 87.5, cut to 87.
  const float u = Progress(length, frame) - 1;
  return ToInt((u * u * u + 1) * static_cast<float>(v1 - v0) + static_cast<float>(v0));
}

float Easing::CubicInOut(float v0, float v1, int length, int frame) {
  return Guarded(v0, v1, length, frame, [&](float t) {
    // Both halves give 0.5 at t = 0.5, so the curve has no jump.
    const float back = 2 - 2 * t;
    return v0 + (v1 - v0) * (t < 0.5f ? 4 * t * t * t : 1 - back * back * back / 2);
  });
}

PointF Easing::CubicInOut(const PointF& p0, const PointF& p1, int length, int frame) {
  return EachAxis(p0, p1, [&](float v0, float v1) { return CubicInOut(v0, v1, length, frame); });
}

float Easing::ElasticIn(float v0, float v1, int length, int frame) {
  return Guarded(v0, v1, length, frame, [&](float t) {
    const float u = t - 1;
    // Mirrors ElasticOut in time and value, so the swings grow towards the end.
    return v0 - (v1 - v0) * static_cast<float>(std::exp2(double{10 * u})) * Swing(u, length);
  });
}

float Easing::ElasticOut(float v0, float v1, int length, int frame) {
  return Guarded(v0, v1, length, frame, [&](float t) {
    return v0 + (v1 - v0) + (v1 - v0) * static_cast<float>(std::exp2(double{-10 * t})) * Swing(t, length);
  });
}

float Easing::BackIn(float v0, float v1, int length, int frame) {
  return Guarded(v0, v1, length, frame,
                 [&](float t) { return v0 + (v1 - v0) * t * t * (kOvershootPlusOne * t - kOvershoot); });
}

float Easing::BackOut(float v0, float v1, int length, int frame) {
  return Guarded(v0, v1, length, frame, [&](float t) {
    const float u = t - 1;
    return v0 + (v1 - v0) * (u * u * (kOvershootPlusOne * u + kOvershoot) + 1);
  });
}

float Easing::Parabola(float height, int length, int frame) {
  // Progress would divide by zero here.
  if (length == 0) return 0;
  const float t = Progress(length, frame);
  return height * (4 * t - 4 * t * t);
}

}  // namespace merrow
