// Pressing, dragging and flinging a list.
#include "framework/app/TouchEvent.h"
#include "ui/forms/FormManager.h"
#include "ui/forms/SubFormEx.h"
#include "ui/widgets/MyMath.h"
#include "ui/widgets/ScrollList.h"
#include "ui/widgets/View.h"

namespace merrow {
namespace {

using Click = ScrollList::RESULT_ONCLICK;

// Pulled this far past an end, the content stops following the finger.
constexpr float kRubberBandLength = 100;

// The scale is a percentage: at 200, a coordinate of 300 becomes 150. A scale of 100 only makes
// the value whole.
int InWindow(float coordinate, int scale) { return ToInt(coordinate * 100 / scale); }

}  // namespace

Click ScrollList::OnTouchEvent(const TouchEvent& e, int windowScale) {
  if (!isTouchEnable_) return Click::NONE;
  switch (e.type) {
    case TouchEvent::TYPE_DOWN:
      return OnTouchDown(e, windowScale);
    case TouchEvent::TYPE_UP:
      return OnTouchUp(e, windowScale);
    case TouchEvent::TYPE_MOVE:
      // A list that cannot scroll follows the finger with its selection.
      return isScrollEnable_ ? Click::NONE : OnTouchDownContent(e, windowScale);
    case TouchEvent::TYPE_CLICK:
      // A click ends a press or drag of the content, but a held scroll bar keeps its state.
      if (GetState() != STATE::DRAG_BAR) state_.Set(STATE::STAY);
      dragValue_ = 0;
      break;
    case TouchEvent::TYPE_LOST:
      OnTouchLost(e);
      break;
    case TouchEvent::TYPE_DRAG:
      OnTouchDrag(e, windowScale);
      break;
    case TouchEvent::TYPE_GRID_DRAG:
    case TouchEvent::TYPE_ON:
      OnTouchGridDrag(e, windowScale);
      break;
  }
  return Click::NONE;
}

Click ScrollList::OnTouchDown(const TouchEvent& e, int scale) {
  for (int& frame : rowEffectFrames_) frame = std::max(frame, SubFormEx::SCROLL_LIST_FRAME);
  // The bar is tried before the content, so a press on it never selects a cell. The knob jumps to
  // the finger at once, without waiting for a drag.
  if (!touchRectBar_ || !touchRectBar_->IsHit(InWindow(e.x, scale), InWindow(e.y, scale))) {
    return OnTouchDownContent(e, scale);
  }
  selectedId_ = -1;
  state_.Set(STATE::DRAG_BAR);
  DragScrollBar(e, scale);
  return Click::NONE;
}

Click ScrollList::OnTouchDownContent(const TouchEvent& e, int scale) {
  if (!AllRect || !Grown(*AllRect, MarginTouch).IsHit(InWindow(e.x, scale), InWindow(e.y, scale))) return Click::NONE;
  // Only one list of an owner scrolls at a time: while another uid is being dragged, this list
  // takes no press.
  if (owner_ && owner_->IsOnScrollDraging && owner_->ScrollDragingUid != uid_) return Click::NONE;
  if (isScrollEnable_) state_.Set(STATE::PUSH);
  dragValue_ = 0;
  // oldPos_ is kept in unscaled touch units, and the later positions compared with it also pass
  // 100. Hit tests use the window scale instead.
  oldPos_ = InWindow(Along(e.x, e.y), 100);
  return SelectType == SELECT_TYPE::DOWN ? UpdateSelect(e, scale) : Click::NONE;
}

// A release before any drag can select, if the list selects on release. After a drag it starts the
// automatic scroll, with speed left only when the content itself was dragged.
Click ScrollList::OnTouchUp(const TouchEvent& e, int scale) {
  switch (GetState()) {
    case STATE::START:
    case STATE::STAY:
    case STATE::PUSH:
      if (!isScrollEnable_) touchScroll_ = 0;
      return SelectType == SELECT_TYPE::UP ? UpdateSelect(e, scale) : Click::NONE;
    case STATE::DRAG_BAR:
    case STATE::DRAG:
      // The state must be read before the next line overwrites it.
      dragSpeed_ = GetState() == STATE::DRAG && isScrollEnable_ ? FlingStep(e) : 0;
      state_.Set(STATE::AUTO_SCROLL);
      [[fallthrough]];
    default:
      return Click::NONE;
  }
}

void ScrollList::OnTouchDrag(const TouchEvent& e, int scale) {
  if (GetState() == STATE::PUSH && isScrollEnable_) {
    TakeUpSlack(InWindow(Along(e.dx, e.dy), 100), InWindow(Along(e.x, e.y), 100));
  } else if (GetState() == STATE::DRAG_BAR) {
    DragScrollBar(e, scale);
  }
}

void ScrollList::OnTouchGridDrag(const TouchEvent& e, int scale) {
  if (Lines() <= VisibleLines()) return;
  const int position = InWindow(Along(e.x, e.y), 100);
  // AUTO_SCROLL is included so that a finger can catch a list that is still gliding.
  if (GetState() == STATE::PUSH || GetState() == STATE::AUTO_SCROLL) {
    TakeUpSlack(InWindow(Along(e.dx, e.dy), scale), position);
  } else if (GetState() == STATE::DRAG && isScrollEnable_) {
    FollowFinger(e, position);
  } else if (GetState() == STATE::DRAG_BAR) {
    DragScrollBar(e, scale);
  }
}

// A press that slides off its region becomes a drag.
void ScrollList::OnTouchLost(const TouchEvent& e) {
  if (GetState() == STATE::DRAG_BAR) state_.Set(STATE::STAY);
  if (GetState() != STATE::PUSH || !isScrollEnable_) return;
  const int position = InWindow(Along(e.x, e.y), 100);
  dragValue_ += position - std::exchange(oldPos_, position);
  state_.Set(STATE::DRAG);
}

void ScrollList::TakeUpSlack(int moved, int position) {
  // Moves are added with their sign, so a trembling finger cancels itself out. oldPos_ restarts
  // where the slack ran out, which keeps the content from jumping by that distance.
  dragValue_ += moved;
  if (std::abs(dragValue_) <= DRAG_ASOBI_DISTANCE) return;
  oldPos_ = position;
  state_.Set(STATE::DRAG);
}

void ScrollList::FollowFinger(const TouchEvent& e, int position) {
  int step = position - std::exchange(oldPos_, position);
  if (step == 0) return;
  hand_.Moved(e.moveTime);
  dragSpeed_ = FlingStep(e);
  // With the content 50 past an end, Overstretch() is 0.5 and a move of 10 shifts it by 5; at 100
  // it no longer moves. The selection is dropped only if a whole step is left.
  step = ToInt(static_cast<float>(step) - Overstretch() * static_cast<float>(step));
  if (step != 0 && IsHideSelectFrameOnScroll) DropSelectionForScroll();
  touchScroll_ += step;
}

int ScrollList::FlingStep(const TouchEvent& e) const {
  constexpr float kGameFramesPerSecond = FormManager::kFramesPerSecond;
  // Turns the hand's speed into a step for one frame: at 60 frames a second, 600 gives 10, or 5
  // with the content 50 past an end.
  const float step = Along(e.handSpeedX, e.handSpeedY) / kGameFramesPerSecond;
  return ToInt(step - Overstretch() * step);
}

float ScrollList::Overstretch() const {
  // The scroll runs from 0 at the start down to this negative end. With 10 lines, 4 visible and a
  // height of 50 it is -300, so a scroll of -320 overshoots by 20 and gives 0.2.
  const int end = (VisibleLines() - Lines()) * lineHeight_;
  const int overshoot = touchScroll_ > 0 ? touchScroll_ : std::max(0, end - touchScroll_);
  return static_cast<float>(overshoot) / kRubberBandLength;
}

// The cursor that only followed the press onto the selected cell goes with it: left there, it would select the cell
// again as the list comes to rest. One that shows is the keyboard's, and stays.
void ScrollList::DropSelectionForScroll() {
  const bool cursorShown = keyFocus_ && keyFocus_->isVisible_;
  if (keyFocusId_ == selectedId_ && !cursorShown) keyFocusId_ = -1;
  selectedId_ = -1;
}

// The knob's middle follows the finger.
void ScrollList::DragScrollBar(const TouchEvent& e, int scale) {
  if (!isDrawsScrollBar_ || !touchRectBar_) return;
  const int knob = GetScrollBarSize(AreaLength(), Lines(), VisibleLines());
  const float start = Along(touchRectBar_->x, touchRectBar_->y) + knob / 2.0f;
  // Runs from 0 at the start to -1 at the end, matching the sign of touchScroll_. With the bar at
  // 0, a knob of 20, a length of 120 and the finger at 60, it is (10 - 60) / 100 = -0.5, half of
  // GetMaxScroll(). The clamp catches fingers beyond either end.
  const float fraction = (start - InWindow(Along(e.x, e.y), scale)) / (AreaLength() - knob);
  touchScroll_ = std::clamp(ToInt(fraction * GetMaxScroll()), -GetMaxScroll(), 0);
}

Click ScrollList::UpdateSelect(const TouchEvent& e, int scale) {
  const int id = GetTouchId(e, scale);
  if (id == -1 || id == selectedId_) return Click::NONE;
  // The cursor is set directly, because SetKeyFocusId could scroll the list under the finger. It
  // follows the touch without being shown.
  selectedId_ = selectingId_ = keyFocusId_ = id;
  UpdateKeyFocus(false);
  return Click::CHANGE_SELECT;
}

int ScrollList::GetTouchId(const TouchEvent& e, int scale) const {
  if (!AllRect) return -1;
  const int x = InWindow(e.x, scale), y = InWindow(e.y, scale);
  const int first = std::max(0, GetTopContentsNum());
  // Between two lines, part of a further one shows.
  const int end = std::min(allNum_, first + VisibleCount() + (touchScroll_ % lineHeight_ != 0 ? PerLine() : 0));
  for (int index = first; index < end; ++index) {
    if (TouchCell(index).Contains(x, y)) return index;
  }
  return -1;
}

}  // namespace merrow
