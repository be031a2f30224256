#pragma once

#include <utility>

#include "framework/base/Array.h"

namespace velmo {

// One raw pointer event, in screen pixels from the top left. The canvas hands it to every surface.
class MotionEvent {
 public:
  static constexpr int ACTION_DOWN = 0;
  static constexpr int ACTION_UP = 1;
  static constexpr int ACTION_MOVE = 2;
  static constexpr int ACTION_CANCEL = 3;
  static constexpr int ACTION_OUTSIDE = 4;
  static constexpr int ACTION_POINTER_DOWN = 5;
  static constexpr int ACTION_POINTER_UP = 6;
  // The second byte names the pointer.
  static constexpr int ACTION_POINTER_1_DOWN = 0x005, ACTION_POINTER_1_UP = 0x006;
  static constexpr int ACTION_POINTER_2_DOWN = 0x105, ACTION_POINTER_2_UP = 0x106;
  static constexpr int ACTION_POINTER_3_DOWN = 0x205, ACTION_POINTER_3_UP = 0x206;
  static constexpr int ACTION_POINTER_4_DOWN = 0x305, ACTION_POINTER_4_UP = 0x306;
  static constexpr int ACTION_POINTER_5_DOWN = 0x405, ACTION_POINTER_5_UP = 0x406;

  // Shares the arrays.
  MotionEvent(int action, Array<int> pointerIds, Array<float> pointerPos, Array<float> pointerDelta,
              bool isMousePointer)
      : action(action),
        pointerIds(std::move(pointerIds)),
        pointerPos(std::move(pointerPos)),
        pointerDelta(std::move(pointerDelta)),
        isMousePointer(isMousePointer) {}

  int GetAction() const { return action; }
  bool IsMousePointer() const { return isMousePointer; }
  int GetPointerCount() const { return pointerIds.Length(); }
  int GetPointerId(int index) const { return pointerIds[index]; }
  float GetX(int index = 0) const { return pointerPos[2 * index]; }
  float GetY(int index = 0) const { return pointerPos[2 * index + 1]; }
  // 0 for the mouse.
  float GetDeltaX(int index = 0) const { return Delta(3 * index); }
  float GetDeltaY(int index = 0) const { return Delta(3 * index + 1); }
  float GetDeltaTime(int index = 0) const { return Delta(3 * index + 2); }

  int action;
  Array<int> pointerIds;
  Array<float> pointerPos;    // x and y of each pointer
  Array<float> pointerDelta;  // movement x, movement y and elapsed time of each; null for the mouse
  bool isMousePointer;
  bool isRightClick = false;
  // One of the two fingers through which the wheel and the zoom keys pinch: no hand touches where they stand.
  bool isMadeUp = false;
  // When the action happened and when the pointer last moved, in milliseconds of JSystem::UptimeMillis; 0 when the
  // window did not say.
  int64_t eventTime = 0;
  int64_t moveTime = 0;
  // The first pointer's speed over the last stretch of its motion as of this event, in screen pixels a second, from
  // the times of the window's own events; 0 when the hand was still.
  float handSpeedX = 0;
  float handSpeedY = 0;

 private:
  float Delta(int entry) const { return pointerDelta ? pointerDelta[entry] : 0; }
};

}  // namespace velmo
