#include "screens/park/SelectionDrag.h"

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
  constexpr int kMostSteps = 32;  // Enough to cross the view's widest bar a cell at a time.
  Point held = camera_.Cursor() + buildDragOffset_;
  if (!touchBuildDrag_ || !clearance_) return held;
  for (int step = 0; step < kMostSteps; ++step) {
    const Point away = clearance_(held);
    if (away == Point()) break;
    held += away;
  }
  return held;
}

}  // namespace merrow
