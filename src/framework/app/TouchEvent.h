#pragma once

#include <array>

#include "framework/app/TouchComponent.h"
#include "framework/base/Vocabulary.h"

namespace velmo {

// One event for a touch region. It is valid during its delivery only.
class TouchEvent : public Object {
 public:
  static constexpr int TYPE_DOWN = 0;
  static constexpr int TYPE_UP = 1;
  static constexpr int TYPE_ENTER = 2;
  static constexpr int TYPE_LEAVE = 3;
  static constexpr int TYPE_MOVE = 4;   // Over a region on which the gesture did not begin.
  static constexpr int TYPE_CLICK = 5;  // Lifted near where it went down.
  static constexpr int TYPE_LOST = 6;   // The gesture has left the region on which it began.
  static constexpr int TYPE_DRAG = 7;
  static constexpr int TYPE_GRID_DRAG = 8;
  static constexpr int TYPE_CELL_DRAG = 9;
  static constexpr int TYPE_CANCEL = 10;  // The region is no longer registered.
  static constexpr int TYPE_PINCH_START = 11;
  static constexpr int TYPE_PINCH = 12;
  static constexpr int TYPE_ON = 13;  // Every frame while the finger is on the region.

  // x and y of two fingers, in screen pixels.
  using PinchPoints = std::array<std::array<int, 2>, 2>;

  TouchEvent() = default;
  TouchEvent(int type, Ref<TouchComponent> component) : type(type), component(std::move(component)) {}
  void Init() { *this = TouchEvent(); }

  // A positive event says that the finger is on the region.
  static bool IsPositive(int type);
  bool IsPositive() const { return IsPositive(type); }
  String ToString() const;

  int type = TYPE_DOWN;
  // In the surface's local units; not set for TYPE_CANCEL.
  int x = 0;
  int y = 0;
  // Drag: the offset from where the finger went down. Grid drag: steps since the last one. Cell drag: column and row.
  int dx = 0;
  int dy = 0;
  float speedX = 0;
  float speedY = 0;
  // When the hand did what the event tells, in milliseconds of JSystem::UptimeMillis: for a drag when the pointer
  // last moved, and for TYPE_ON, which says that it is still down, the time of the dispatch.
  int64_t time = 0;
  // When the pointer last moved, as of this event: a TYPE_ON that brings the pointer's new place says when it got there.
  int64_t moveTime = 0;
  // The hand's speed over the last stretch of its motion, as of the raw event that this one comes of, in local units a
  // second: what a release flings on with. 0 when the hand was still for that stretch.
  float handSpeedX = 0;
  float handSpeedY = 0;
  int pinch = 0;  // How much further apart the fingers are than at the last pinch event, in local units.
  PinchPoints pinchPointBegin_{};
  PinchPoints pinchPointNow_{};
  Ref<TouchComponent> component;
};

}  // namespace velmo
