#pragma once

#include <cstdint>

#include "ui/widgets/EditorRect.h"
#include "ui/widgets/Pos.h"

namespace velmo {
class Graphics;
}

namespace merrow {

// The geometry and the curves behind every widget's movement.
class MyMath {
 public:
  static constexpr int ANCHOR_WIDTH_CENTER = 0x100;
  static constexpr int ANCHOR_HEIGHT_CENTER = 0x200;

  // Overlap; rectangles that only touch do not hit.
  static constexpr bool IsHit(float value1, float size1, float value2, float size2) {
    return value1 < value2 + size2 && value2 < value1 + size1;
  }
  static constexpr bool IsHit(float x1, float y1, float w1, float h1, float x2, float y2, float w2, float h2) {
    return IsHit(x1, w1, x2, w2) && IsHit(y1, h1, y2, h2);
  }
  static bool IsHit(const editor::Rect& a, const editor::Rect& b) {
    return IsHit(a.x, a.y, a.width, a.height, b.x, b.y, b.width, b.height);
  }

  // Where a box lies in an area. ANCHOR_CENTER centres it both ways; the edge anchors then overrule an axis.
  static Pos GetAnchorPos(int w, int h, int offX, int offY, int areaW, int areaH, int anchor);
  // Centred on the game view.
  static Pos GetAnchorPos(int w, int h);
  // Moves the drawing origin to such a box. An `areaH` of -1 is the view's height.
  static Pos SetOffsetPosCenter(Graphics& g, int w, int h, int offY = 0, int areaH = -1);

  // Slow at both ends; `end` is reached on frame maxFrame - 1.
  static int GetPosByCos(int maxFrame, float counter, int start, int end);
  static int64_t GetPosByCos(int maxFrame, int counter, int64_t start, int64_t end);
  static float GetPosByCos(int maxFrame, int counter, float start, float end);
  static int GetPosByCos(int maxFrame, int counter, int start, int end);
  static Pos GetPosByCos(int maxFrame, int counter, Pos start, Pos end);
  static Vector3D GetPosByCos(int maxFrame, int counter, const Vector3D& start, const Vector3D& end);
  // Fast at first, slow at the end.
  static float GetPosByCosMaxToMinSpeed(int maxFrame, int counter, float start, float end);

  // Linear; `end` is reached on frame maxFrame. The two families differ in how they round.
  static int GetPosConstant(int maxFrame, int counter, int start, int end);
  static int GetPosConstant(int maxFrame, float counter, int start, int end);
  static float GetPosConstant(int maxFrame, int counter, float start, float end);
  static int GetPosConstSpeed(int maxFrame, int counter, int start, int end);
  static float GetPosConstSpeed(int maxFrame, int counter, float start, float end);

  // Angles are radians from straight down. A colour of 0 leaves that part out.
  static void DrawCircle(Graphics& g, float cx, float cy, float radius, int vertexNum, float rot);
  static void DrawCircle(Graphics& g, float cx, float cy, int vertexNum, float radius, float startRot, float allRadian,
                         int fillColor, int lineColor);

  template <class T>
  static T ClampMin(T source, T min) {
    return source < min ? min : source;
  }
  // A value that grows evenly with a level.
  static int GetParameter(int firstValue, int maxValue, int level, int maxLevel, bool isLimitMax);
  // Swells from alphaMin to alphaMax and back over moveFrame frames, then rests for waitFrame.
  static int GetAutoAlpha(int currentFrame, int moveFrame, int waitFrame, int alphaMin, int alphaMax);
};

}  // namespace merrow
