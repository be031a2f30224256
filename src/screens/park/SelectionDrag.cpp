#include "screens/park/SelectionDrag.h"

#include "park/world/Camera.h"
#include "park/world/MapChip.h"

namespace merrow {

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
