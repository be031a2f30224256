/*
 * Gives widgets their arithmetic for placing boxes, animating values by frame count, drawing
 * circles and scaling values by level. The animation functions expect a counter that starts at 0,
 * and hold the end value once it is reached, so a caller may go on counting. The GetPosByCos
 * family arrives at counter maxFrame - 1, the linear functions at maxFrame. Nothing is remembered
 * between calls; the caller owns each counter.
 */
#include "ui/widgets/MyMath.h"

#include <cmath>
#include <numbers>

#include "framework/data/Vector3D.h"
#include "framework/graphics/Graphics.h"
#include "ui/widgets/View.h"

namespace merrow {
namespace {

constexpr double kPi = std::numbers::pi;

// Eases in and out with the cubic 3t² - 2t³ rather than a cosine. At frame 5 of 10, t is 0.5 and
// the result is start plus half of delta.
double SmoothStep(int maxFrame, float counter, double start, float delta) {
  const double t = counter / static_cast<float>(maxFrame);
  return t * t * t * (delta * -2.0f) + t * t * (delta * 3.0f) + start;
}

// Angle 0 lies at cy + radius and a quarter turn at cx + radius, because sine drives x and cosine
// drives y.
Graphics::Point OnCircle(float cx, float cy, float radius, double angle) {
  return {static_cast<float>(cx + radius * std::sin(angle)), static_cast<float>(cy + radius * std::cos(angle))};
}

}  // namespace

// Later tests override earlier ones, so an edge beats centring: ANCHOR_CENTER with ANCHOR_TOP
// centres x but puts y at 0. The offsets are added last.
Pos MyMath::GetAnchorPos(int w, int h, int offX, int offY, int areaW, int areaH, int anchor) {
  Pos pos;
  if (anchor & (Graphics::ANCHOR_CENTER | ANCHOR_WIDTH_CENTER)) pos.x = (areaW - w) / 2;
  if (anchor & (Graphics::ANCHOR_CENTER | ANCHOR_HEIGHT_CENTER)) pos.y = (areaH - h) / 2;
  if (anchor & Graphics::ANCHOR_TOP) pos.y = 0;
  if (anchor & Graphics::ANCHOR_BOTTOM) pos.y = areaH - h;
  if (anchor & Graphics::ANCHOR_LEFT) pos.x = 0;
  if (anchor & Graphics::ANCHOR_RIGHT) pos.x = areaW - w;
  return {pos.x + offX, pos.y + offY};
}

Pos MyMath::GetAnchorPos(int w, int h) {
  return GetAnchorPos(w, h, 0, 0, View::Width(), View::Height(), Graphics::ANCHOR_CENTER);
}

Pos MyMath::SetOffsetPosCenter(Graphics& g, int w, int h, int offY, int areaH) {
  const Pos pos =
      GetAnchorPos(w, h, 0, offY, View::Width(), areaH < 0 ? View::Height() : areaH, Graphics::ANCHOR_CENTER);
  // The origin stays moved after the return, so the caller draws from (0, 0) and has to restore
  // it.
  g.SetOrigin(pos.x, pos.y);
  return pos;
}

int MyMath::GetPosByCos(int maxFrame, float counter, int start, int end) {
  return counter + 1 >= maxFrame ? end : ToInt(SmoothStep(maxFrame, counter, start, end - start));
}

int MyMath::GetPosByCos(int maxFrame, int counter, int start, int end) {
  return GetPosByCos(maxFrame, static_cast<float>(counter), start, end);
}

// The distance passes through a float, so large values are approximate on the way, but the last
// frame returns end exactly.
int64_t MyMath::GetPosByCos(int maxFrame, int counter, int64_t start, int64_t end) {
  return counter + 1 >= maxFrame ? end : ToLong(SmoothStep(maxFrame, counter, start, end - start));
}

float MyMath::GetPosByCos(int maxFrame, int counter, float start, float end) {
  return counter + 1 >= maxFrame ? end : static_cast<float>(SmoothStep(maxFrame, counter, start, end - start));
}

Pos MyMath::GetPosByCos(int maxFrame, int counter, Pos start, Pos end) {
  return {GetPosByCos(maxFrame, counter, start.x, end.x), GetPosByCos(maxFrame, counter, start.y, end.y)};
}

Vector3D MyMath::GetPosByCos(int maxFrame, int counter, const Vector3D& start, const Vector3D& end) {
  return {GetPosByCos(maxFrame, counter, start.x_, end.x_), GetPosByCos(maxFrame, counter, start.y_, end.y_),
          GetPosByCos(maxFrame, counter, start.z_, end.z_)};
}

// Starts at full speed and slows to a stop along a quarter sine: from 0 to 100, frame 5 of 10 is
// already at about 70.7. Only the final value is cut to a whole number.
float MyMath::GetPosByCosMaxToMinSpeed(int maxFrame, int counter, float start, float end) {
  if (counter + 1 >= maxFrame) return std::trunc(end);
  return static_cast<float>(start + (end - start) * std::sin(kPi / 2 / maxFrame * counter));
}

// Multiplying before dividing keeps the steps even: from 0 to 10 in 4 frames gives 0, 2, 5, 7, 10.
// The product has to fit in an int.
int MyMath::GetPosConstant(int maxFrame, int counter, int start, int end) {
  return counter >= maxFrame ? end : start + DivideOrZero((end - start) * counter, maxFrame);
}

int MyMath::GetPosConstant(int maxFrame, float counter, int start, int end) {
  return counter >= maxFrame ? end : ToInt((end - start) * counter / maxFrame + start);
}

float MyMath::GetPosConstant(int maxFrame, int counter, float start, float end) {
  return counter >= maxFrame ? end : start + (end - start) * counter / maxFrame;
}

int MyMath::GetPosConstSpeed(int maxFrame, int counter, int start, int end) {
  if (counter >= maxFrame) return end;
  return ToInt(GetPosConstSpeed(maxFrame, counter, static_cast<float>(start), static_cast<float>(end)));
}

float MyMath::GetPosConstSpeed(int maxFrame, int counter, float start, float end) {
  return counter >= maxFrame ? end : (end - start) / maxFrame * counter + start;
}

void MyMath::DrawCircle(Graphics& g, float cx, float cy, float radius, int vertexNum, float rot) {
  for (int i = 0; i < vertexNum; ++i) {
    const double step = 2 * kPi / vertexNum;
    const auto [x1, y1] = OnCircle(cx, cy, radius, step * i + rot);
    const auto [x2, y2] = OnCircle(cx, cy, radius, step * (i - 1) + rot);
    g.FillTriangle(x1, y1, x2, y2, cx, cy);
  }
}

// Covers the arc of allRadian from startRot in vertexNum slices. A colour of 0 turns off the fill
// or the line, and the line follows only the rim, not the two radii.
void MyMath::DrawCircle(Graphics& g, float cx, float cy, int vertexNum, float radius, float startRot, float allRadian,
                        int fillColor, int lineColor) {
  for (int i = 0; i < vertexNum; ++i) {
    const double step = allRadian / vertexNum;
    const auto [x1, y1] = OnCircle(cx, cy, radius, startRot + step * i);
    const auto [x2, y2] = OnCircle(cx, cy, radius, startRot + step * (i + 1));
    if (fillColor != 0) {
      g.SetColor(fillColor);
      g.FillTriangle(x1, y1, x2, y2, cx, cy);
    }
    if (lineColor != 0) {
      g.SetColor(lineColor);
      g.DrawLine(x1, y1, x2, y2);
    }
  }
}

// Linear from firstValue at level 0 to maxValue at maxLevel: 10 to 50 over 20 levels gives 10 + 5
// * 40 / 20 = 20 at level 5. Without isLimitMax, level 25 goes on to 60. The 64-bit level keeps
// the product from overflowing.
int MyMath::GetParameter(int firstValue, int maxValue, int level, int maxLevel, bool isLimitMax) {
  const int64_t reached = isLimitMax ? std::min(level, maxLevel) : level;
  return firstValue + static_cast<int>(DivideOrZero(reached * (maxValue - firstValue), maxLevel));
}

// Rises and falls once within moveFrame, then rests at alphaMin for waitFrame. With 20 and 10
// frames and alphas 0 to 200, frame 10 gives 200, frame 25 gives 0, and frame 35 is phase 5 again,
// about 100.
int MyMath::GetAutoAlpha(int currentFrame, int moveFrame, int waitFrame, int alphaMin, int alphaMax) {
  const int period = moveFrame + waitFrame;
  const int phase = period == 0 ? currentFrame : Remainder(currentFrame, period);
  if (phase > moveFrame) return alphaMin;
  return alphaMin + ToInt((std::cos(2 * kPi / moveFrame * phase + kPi) + 1) * 0.5 * (alphaMax - alphaMin));
}

}  // namespace merrow
