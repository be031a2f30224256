#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "framework/app/TouchEvent.h"
#include "framework/data/Location.h"
#include "framework/data/Point.h"
#include "framework/data/Rect.h"
#include "framework/graphics/RectangleF.h"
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

  // What the selection carries stays in sight while it is dragged: `carried` tells the box, in map pixels, that the
  // selection carries with its cursor on a cell, and the held selection stops where that box stands whole in the view
  // and clear of the clock, the point column and the bars, rather than go under them with the touch.
  void KeepInSight(std::function<RectangleF(const Location& cursor)> carried) { carried_ = std::move(carried); }
  // What these cells cover on the map, in map pixels: the box around their diamonds.
  static RectangleF CellsOnMap(const Rect& cells);

  bool IsDragging() const { return touchBuildDrag_; }
  // From the camera's cursor to the selection; zero while nothing is dragged.
  Point Offset() const;
  Location CursorLocation() const;

 private:
  static constexpr int kMostSteps = 32;  // Enough to cross the view's widest bar a cell at a time.

  // The point of the map that the selection stands on.
  Point Held() const;
  // The middle of the cell nearest to `from` where what is carried stands clear, if there is one that near.
  std::optional<Point> NearestClear(const Point& from) const;
  // How far, in map pixels, the selection held at `held` has to move for what it carries to stand in sight; zero where
  // it does.
  Point Clearance(const Point& held) const;

  Camera& camera_;
  bool touchBuildDrag_ = false;
  Point buildDragOffset_;
  std::function<RectangleF(const Location& cursor)> carried_;
};

}  // namespace merrow
