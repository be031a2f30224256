#pragma once

#include <array>
#include <functional>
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

  // The outline of what the selection carries, in map pixels: its corners in turn round it.
  using Outline = std::array<PointF, 4>;

  // What the selection carries stays in sight while it is dragged: `carried` tells the outline, in map pixels, that the
  // selection carries with its cursor on a cell. The held selection follows the hand only while that outline stays
  // whole in the view and clear of the clock, the point column and the bars; where the hand goes on under them, the
  // selection stops at their edge, or slides along it as far as the hand goes that way. It never moves against the
  // hand's motion, and never further than the hand. One taken up partly under a bar or past an edge may come out, but
  // goes no further in.
  void KeepInSight(std::function<Outline(const Location& cursor)> carried) { carried_ = std::move(carried); }
  // The diamond that these cells make on the map.
  static Outline CellsOnMap(const Rect& cells);
  static Outline BoxOnMap(const RectangleF& box);

  bool IsDragging() const { return touchBuildDrag_; }
  // From the camera's cursor to the selection; zero while nothing is dragged.
  Point Offset() const;
  Location CursorLocation() const;

 private:
  // The point of the map that the selection stands on.
  Point Held() const;
  // The view's top-left corner on the map, in whole map pixels.
  Point ViewCorner() const;
  // Where the selection standing at `from` goes as the hand moves by `handMove` to `hand`, all measured from the view's
  // corner: on each axis towards the hand where the hand moved that way, or moved not at all on it, and as far as what
  // it carries goes no deeper out of sight.
  Point Follow(const Point& from, const Point& hand, const Point& handMove) const;
  // From `from` straight towards `to`, a little at a time, as far as what is carried goes no deeper out of sight: one
  // in sight stays in sight, and one partly under a bar or past an edge may come out but not go further in.
  Point Walk(const Point& from, const Point& to) const;
  // How far what is carried, the selection standing at `at` from the view's corner, stands under the bars and past the
  // view's edges, in map pixels; zero where it stands whole in sight.
  float DepthOutOfSight(const Point& at) const;

  Camera& camera_;
  bool touchBuildDrag_ = false;
  Point buildDragOffset_;
  std::function<Outline(const Location& cursor)> carried_;
  // Where the held selection stands and where the hand was when it was last followed, from the view's corner then,
  // which is kept as well. Kept as the drag is asked about, which the state does each frame.
  mutable Point standing_;
  mutable Point followed_;
  mutable Point corner_;
};

}  // namespace merrow
