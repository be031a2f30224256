#pragma once

#include <functional>
#include <utility>

#include "framework/app/TouchEvent.h"
#include "framework/data/Location.h"
#include "framework/data/Point.h"
#include "framework/data/Rect.h"
#include "park/util/Merrow.h"

namespace merrow {

class Camera;

// Drags a state's selection over the map. The camera's cursor follows the touch meanwhile, and the offset keeps the
// selection under the spot where it was grabbed.
class SelectionDrag {
 public:
  explicit SelectionDrag(Camera& camera) : camera_(camera) {}

  // A state's touch on the map: a touch that goes down on one of the selected cells grabs the selection, and one that
  // leaves or is cancelled lets it go. The cells are asked for only when a touch goes down.
  void OnTouch(int type, const TouchEvent& e, const std::function<Rect()>& selectedCells);
  // A touch on the selection grabs it; any other may scroll the view but does not click.
  void OnDown(const Point& touch, bool isOnSelection);
  // For a touch that leaves or is cancelled. The selection stays where it is.
  void OnRelease();

  // What the selection carries stays in sight while it is dragged: `clearance` tells how far, in map pixels, the
  // selection held at a point of the map has to move for that, and the held selection stops there rather than go under
  // the bars with the touch. Zero where it is clear.
  void KeepClear(std::function<Point(const Point& held)> clearance) { clearance_ = std::move(clearance); }

  bool IsDragging() const { return touchBuildDrag_; }
  // From the camera's cursor to the selection; zero while nothing is dragged.
  Point Offset() const;
  Location CursorLocation() const;

 private:
  // The point of the map that the selection stands on.
  Point Held() const;

  Camera& camera_;
  bool touchBuildDrag_ = false;
  Point buildDragOffset_;
  std::function<Point(const Point& held)> clearance_;
};

}  // namespace merrow
