#pragma once

#include "framework/base/List.h"

namespace velmo {

class MotionEvent;
class SurfaceBase;

// A surface's own copy of a raw pointer event, in screen pixels. Assigning to one reuses its memory.
class MotionEventRecord {
 public:
  void Copy(const SurfaceBase& surface, const MotionEvent& evt);
  void Clear() { action = kEmpty; }
  bool IsEmpty() const { return action == kEmpty; }

  int GetAction() const { return action; }
  bool IsMousePointer() const { return isMousePointer; }
  bool IsRightClick() const { return isRightClick; }
  bool IsMadeUp() const { return isMadeUp; }
  // As in MotionEvent.
  int64_t GetEventTime() const { return eventTime; }
  int64_t GetMoveTime() const { return moveTime; }
  float GetHandSpeedX() const { return handSpeedX; }
  float GetHandSpeedY() const { return handSpeedY; }

  // The first pointer, with the surface's touch offset applied to a finger.
  float GetX() const { return first_.x; }
  float GetY() const { return first_.y; }
  float GetDeltaX() const { return first_.deltaX; }
  float GetDeltaY() const { return first_.deltaY; }
  float GetDeltaTime() const { return first_.deltaTime; }

  // Each pointer as it was reported.
  int GetPointerCount() const { return pointers_.Count(); }
  int GetPointerId(int index) const { return pointers_[index].id; }
  float GetX(int index) const { return pointers_[index].x; }
  float GetY(int index) const { return pointers_[index].y; }
  float GetDeltaX(int index) const { return pointers_[index].deltaX; }
  float GetDeltaY(int index) const { return pointers_[index].deltaY; }
  float GetDeltaTime(int index) const { return pointers_[index].deltaTime; }

 private:
  static constexpr int kEmpty = -1;

  struct Pointer {
    int id = 0;
    float x = 0;
    float y = 0;
    float deltaX = 0;
    float deltaY = 0;
    float deltaTime = 0;
  };

  int action = kEmpty;
  bool isMousePointer = false;
  bool isRightClick = false;
  bool isMadeUp = false;
  int64_t eventTime = 0;
  int64_t moveTime = 0;
  float handSpeedX = 0;
  float handSpeedY = 0;
  Pointer first_;
  List<Pointer> pointers_;
};

}  // namespace velmo
