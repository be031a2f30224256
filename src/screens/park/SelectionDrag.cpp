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
  if (touchBuildDrag_) camera_.SetCursor(camera_.Cursor() + buildDragOffset_, false);
  touchBuildDrag_ = false;
  buildDragOffset_ = {};
}

Location SelectionDrag::CursorLocation() const { return MapChip::ToCellLocation(camera_.Cursor() + buildDragOffset_); }

}  // namespace merrow
