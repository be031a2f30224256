/*
 * Turns touches into a knob position and the knob position into a selection. A drag moves only
 * scrollValue_; Update then picks the nearest position and snaps the knob to it. Draw records the
 * bar's place on the screen, which later touches are tested against, so it has to run before a
 * touch can hit.
 */
#include "ui/widgets/BaseScrollBar.h"

#include "framework/app/TouchEvent.h"
#include "framework/graphics/Graphics.h"
#include "ui/widgets/View.h"

namespace merrow {

void BaseScrollBar::SetMaxNum(int maxNum) {
  // The knob's step depends on the count, so its position is worked out again.
  if (std::exchange(maxNum_, maxNum) != maxNum) SetSelectingNum(selectingNum_);
}

void BaseScrollBar::SetSelectingNum(int num) {
  selectingNum_ = num;
  scrollValue_ = KnobSize() * num;
}

bool BaseScrollBar::AddScroll(int addNum) {
  const int before = selectingNum_;
  // The lower bound comes last, so a bar with no positions gives 0 and not -1.
  SetSelectingNum(std::max(0, std::min(before + addNum, maxNum_ - 1)));
  return selectingNum_ != before;
}

bool BaseScrollBar::OnTouchEvent(const TouchEvent& e) {
  if (e.type == TouchEvent::TYPE_DRAG && state_ == STATE::DRAG) DragScrollBar(e);
  if (e.type == TouchEvent::TYPE_LOST) OnTouchLost();
  return e.type == TouchEvent::TYPE_DOWN && OnTouchDown(e);
}

bool BaseScrollBar::OnTouchDown(const TouchEvent& e) {
  if (!touchRectBar_.IsHit(e.x, e.y)) return false;
  state_ = STATE::DRAG;
  DragScrollBar(e);
  return true;
}

void BaseScrollBar::DragScrollBar(const TouchEvent& e) {
  // Centres the knob on the finger. The rectangle includes the margins, so the top one is taken
  // off to reach the bar itself.
  const int knobTop = e.y - KnobSize() / 2 - touchRectBar_.y - touchPadding_.top;
  scrollValue_ = std::max(0, std::min(knobTop, MaxScrollValue()));
}

void BaseScrollBar::OnTouchLost() {
  state_ = STATE::STAY;
  scrollValue_ = std::min(KnobSize() * selectingNum_, MaxScrollValue());
}

bool BaseScrollBar::Update() {
  // With a height of 100 and 5 positions the step is 20, so a knob at 33 selects (33 + 10) / 20 =
  // 2.
  const int nearest = DivideOrZero(scrollValue_ + KnobSize() / 2, KnobSize());
  if (nearest == selectingNum_) return false;
  SetSelectingNum(nearest);
  return true;
}

void BaseScrollBar::Draw(Graphics& g, float x, float y, const Margins& margins) {
  touchPadding_ = margins;
  const editor::Rect region = Grown({ToInt(x), ToInt(y), Width, Height}, margins);
  touchRectBar_ = {region.x + g.GetOriginX(), region.y + g.GetOriginY(), region.width, region.height};
  // A drag goes on wherever the finger strays.
  if (state_ == STATE::DRAG) {
    View::AddScreenTouch(g, Key::STATE::KEYCLICK, ScrollList::kDragValue);
  } else {
    View::AddTouch(g, Key::STATE::KEYCLICK, region, ScrollList::kDragValue);
  }
}

}  // namespace merrow
