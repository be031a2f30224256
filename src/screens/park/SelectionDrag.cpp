#include "screens/park/SelectionDrag.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "park/components/FloatingTexts.h"
#include "park/world/Camera.h"
#include "park/world/MapChip.h"

namespace merrow {

void SelectionDrag::OnTouch(int type, const TouchEvent& e, const std::function<Rect()>& selectedCells) {
  if (type == TouchEvent::TYPE_DOWN) {
    const Point touch(e.x, e.y);
    const Location cell = MapChip::ToCellLocation(touch);
    OnDown(touch, selectedCells().Contains(cell.Xi, cell.Yi));
  } else if (type == TouchEvent::TYPE_LEAVE || type == TouchEvent::TYPE_CANCEL) {
    OnRelease();
  }
}

void SelectionDrag::OnDown(const Point& touch, bool isOnSelection) {
  if (!isOnSelection) return camera_.SetClickEnabled(false);
  camera_.SetSwipeEnabled(false);
  touchBuildDrag_ = true;
  buildDragOffset_ = camera_.Cursor() - touch;
}

void SelectionDrag::OnRelease() {
  if (touchBuildDrag_) camera_.SetCursor(Held(), false);
  touchBuildDrag_ = false;
  buildDragOffset_ = {};
}

Point SelectionDrag::Offset() const { return Held() - camera_.Cursor(); }

Location SelectionDrag::CursorLocation() const { return MapChip::ToCellLocation(Held()); }

// The selection snaps to cells, so a step that clears what it carries at one point may land it on a cell where it is
// not yet clear; the steps go on, each from where the last one ended, until it is.
Point SelectionDrag::Held() const {
  Point held = camera_.Cursor() + buildDragOffset_;
  if (!touchBuildDrag_ || !carried_) return held;
  for (int step = 0; step < kMostSteps; ++step) {
    const Point away = Clearance(held);
    if (away == Point()) return held;
    held += away;
  }
  return NearestClear(held).value_or(held);
}

// Between two bars less than a cell apart the steps go back and forth, each clearing one bar onto the other; the cells
// around, ring by ring, end that: the nearest one where what is carried stands clear.
std::optional<Point> SelectionDrag::NearestClear(const Point& from) const {
  constexpr int kRings = 8;  // A few cells each way: the gaps between the bars are narrow.
  const Location middle = MapChip::ToCellLocation(from);
  for (int ring = 1; ring <= kRings; ++ring) {
    std::optional<Point> nearest;
    int nearestDistance = 0;
    for (int dy = -ring; dy <= ring; ++dy) {
      for (int dx = -ring; dx <= ring; ++dx) {
        if (std::max(std::abs(dx), std::abs(dy)) != ring) continue;
        const PointF center = MapChip::ToIsometricViewCenter(Location(middle.Xi + dx, middle.Yi + dy));
        const Point cell(ToInt(center.X), ToInt(center.Y));
        if (Clearance(cell) != Point()) continue;
        const int distance = std::abs(cell.X - from.X) + std::abs(cell.Y - from.Y);
        if (!nearest || distance < nearestDistance) nearest = cell, nearestDistance = distance;
      }
    }
    if (nearest) return nearest;
  }
  return std::nullopt;
}

Point SelectionDrag::Clearance(const Point& held) const {
  const RectangleF box = carried_(MapChip::ToCellLocation(held));
  const FloatingTexts::Shift away = FloatingTexts::InSightClearOfBars(box, camera_);
  // Whole units, and never short of the way out.
  const auto whole = [](float length) { return ToInt(length < 0 ? std::floor(length) : std::ceil(length)); };
  return {whole(away.right), whole(-away.lift)};
}

// A cell's diamond has its top corner at the cell's own point; the rectangle's far corners are those of the cells past
// its right and bottom edges.
RectangleF SelectionDrag::CellsOnMap(const Rect& cells) {
  const PointF top = MapChip::ToIsometricView(Location(cells.X, cells.Y));
  const PointF right = MapChip::ToIsometricView(Location(cells.X + cells.Width, cells.Y));
  const PointF bottom = MapChip::ToIsometricView(Location(cells.X + cells.Width, cells.Y + cells.Height));
  const PointF left = MapChip::ToIsometricView(Location(cells.X, cells.Y + cells.Height));
  return {left.X, top.Y, right.X, bottom.Y};
}

}  // namespace merrow
