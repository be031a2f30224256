/*
 * Copies a raw event into storage that is reused, keeping the first pointer a second time for the
 * getters without an index.
 */
#include "framework/app/MotionEventRecord.h"

#include "framework/app/MotionEvent.h"
#include "framework/app/SurfaceBase.h"

namespace velmo {

void MotionEventRecord::Copy(const SurfaceBase& surface, const MotionEvent& evt) {
  action = evt.GetAction();
  isMousePointer = evt.IsMousePointer();
  isRightClick = evt.isRightClick;
  isMadeUp = evt.isMadeUp;
  eventTime = evt.eventTime;
  moveTime = evt.moveTime;
  handSpeedX = evt.handSpeedX;
  handSpeedY = evt.handSpeedY;
  pointers_.Resize(evt.GetPointerCount());
  for (int i = 0; i < pointers_.Count(); ++i) {
    pointers_[i] = {evt.GetPointerId(i), evt.GetX(i),      evt.GetY(i),
                    evt.GetDeltaX(i),    evt.GetDeltaY(i), evt.GetDeltaTime(i)};
  }
  first_ = pointers_.IsEmpty() ? Pointer() : pointers_.First();
  // Only this copy is shifted, so for a finger GetY() and GetY(0) differ by the touch offset.
  if (!isMousePointer) first_.y += static_cast<float>(surface.GetTouchOffset());
}

}  // namespace velmo
