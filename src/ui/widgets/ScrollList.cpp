// Size, scrolling, the frame's update and drawing.
#include "ui/widgets/ScrollList.h"

#include <algorithm>

#include "R/FormEditor.h"
#include "framework/app/Canvas.h"
#include "framework/app/TouchOption.h"
#include "framework/base/JSystem.h"
#include "framework/graphics/Graphics.h"
#include "ui/forms/SubFormEx.h"
#include "ui/widgets/KeyFocus.h"
#include "ui/widgets/MyMath.h"
#include "ui/widgets/View.h"

namespace merrow {
namespace {

// StepAutoScroll() gives this both to the easing curve and to the wait, so that the position and
// the state end together.
constexpr int kAutoScrollFrames = 16;
// A released list glides on for this many times its last step.
constexpr int kFlingSteps = 5;
constexpr int kEmptyMessageFont = 12;

// AllRect and touchRectBar_ are kept in screen coordinates, while drawing and touch regions are
// relative to the graphics' origin.
editor::Rect Local(const Graphics& g, editor::Rect screenRect) {
  screenRect.x -= g.GetOriginX();
  screenRect.y -= g.GetOriginY();
  return screenRect;
}

// Cuts the span (start, length) to the span (limitStart, limitLength).
void Trim(int& start, int& length, int limitStart, int limitLength) {
  // The end is taken before start moves. The span (10, 50) cut to (20, 30) gives end 50, start 20
  // and length 30; spans that do not meet give a negative length.
  const int end = std::min(start + length, limitStart + limitLength);
  start = std::max(start, limitStart);
  length = end - start;
}

}  // namespace

// Members initialise in the order of their declaration, so orientation_ must stay declared before
// lineHeight_, whose Along() reads it. Cell counts and sizes are at least 1 because later code
// divides by them.
ScrollList::ScrollList(const Shape& shape, int uid, int maxSizeEffectSelect)
    : uid_(uid),
      dispXNum_(std::max(1, shape.columns)),
      dispYNum_(std::max(1, shape.rows)),
      elementWidth_(std::max(1, shape.cellWidth)),
      elementHeight_(std::max(1, shape.cellHeight)),
      listAreaWidthMax_(dispXNum_ * elementWidth_),
      listAreaHeightMax_(dispYNum_ * elementHeight_),
      MarginTouch(PaddingTouch),
      orientation_(shape.orientation),
      lineHeight_(Along(elementWidth_, elementHeight_)),
      effectSelect_(R::FormEditor::IMG_EFFECT_SELECT, /*isUseAnim=*/true, maxSizeEffectSelect) {
  effectSelect_.isVisible = false;
  rowEffectFrames_.Resize(dispYNum_);
  SetCount(shape.count);
}

void ScrollList::AddTouchMargins(const Margins& margins) {
  MarginTouch.left += margins.left;
  MarginTouch.top += margins.top;
  MarginTouch.right += margins.right;
  MarginTouch.bottom += margins.bottom;
}

// An unchanged count returns early and lets rows that are sliding in go on. A new count clears the
// old frame counts, so that the slide starts again.
void ScrollList::SetElementsMaxNum(int rows) {
  rows = std::max(1, rows);
  if (std::exchange(dispYNum_, rows) == rows) return;
  rowEffectFrames_.Clear();
  rowEffectFrames_.Resize(rows);
}

// Only the last line can be short: 10 elements in lines of 4 make 3 lines, and the last holds 2. A
// remainder of 0 means that the last line is full too.
int ScrollList::GetLineElementsNum(int lineNo) const {
  const int rest = Remainder(dispYNum_, XNum_);
  return lineNo < GetLinesNum() - 1 || rest == 0 ? XNum_ : rest;
}

// With 10 elements in lines of 4, columns 0 and 1 reach all 3 lines, but columns 2 and 3 only 2.
int ScrollList::GetCurrentColumnElementsNum() const {
  if (XNum_ == 0) return -1;
  const int lines = GetLinesNum();
  return cursor_.x < GetLineElementsNum(lines - 1) ? lines : lines - 1;
}

// Defined here, where the types that the header only forward-declares are complete.
ScrollList::~ScrollList() = default;

// An allNum of -1 stands for a full grid.
void ScrollList::SetNum(int XNum, int YNum, int allNum) {
  XNum_ = XNum;
  YNum_ = YNum;
  allNum_ = allNum == -1 ? XNum * YNum : allNum;
  if (!IsFocseRelaseSelect()) return;
  selectedId_ = keyFocusId_ = -1;
  isKeyFocus_ = false;
}

// Rounds up to whole lines: 10 elements at 4 per line give 13 / 4 = 3.
void ScrollList::SetCount(int allNum) {
  const int lines = (allNum + PerLine() - 1) / PerLine();
  IsVertical() ? SetNum(PerLine(), lines, allNum) : SetNum(lines, PerLine(), allNum);
  // A list that became shorter may have its offset beyond the new end. This must follow SetNum(),
  // which sets the line count that GetMaxScroll() reads.
  touchScroll_ = std::max(touchScroll_, -GetMaxScroll());
}

Pos ScrollList::CellOffset(int index) const {
  const int line = index / PerLine(), place = index % PerLine();
  return IsVertical() ? Pos{place * elementWidth_, touchScroll_ + line * elementHeight_}
                      : Pos{touchScroll_ + line * elementWidth_, place * elementHeight_};
}

// Reads AllRect unchecked, so the list must have been placed through SetTouchRect() first.
editor::Rect ScrollList::CellRect(int index) const {
  const Pos offset = CellOffset(index);
  return {AllRect->x + offset.x, AllRect->y + offset.y, elementWidth_, elementHeight_};
}

// A cell at the rim of the view also takes the touch margin there.
editor::Rect ScrollList::TouchCell(int index) const {
  const int visible = index - GetTopContentsNum();
  const int line = visible / PerLine(), place = visible % PerLine();
  const int column = Along(line, place), row = Along(place, line);
  return Grown(CellRect(index),
               {column == 0 ? MarginTouch.left : 0, row == 0 ? MarginTouch.top : 0,
                column == dispXNum_ - 1 ? MarginTouch.right : 0, row == dispYNum_ - 1 ? MarginTouch.bottom : 0});
}

std::vector<editor::Rect> ScrollList::VisibleCells() const {
  std::vector<editor::Rect> cells;
  if (!AllRect) return cells;
  const editor::Rect& area = *AllRect;
  for (int index = 0; index < allNum_; ++index) {
    const editor::Rect cell = CellRect(index);
    const int left = std::max(cell.x, area.x), top = std::max(cell.y, area.y);
    const int right = std::min(cell.x + cell.width, area.x + area.width);
    const int bottom = std::min(cell.y + cell.height, area.y + area.height);
    // Cells out of view are left out, so once the list has scrolled a position in the result is
    // not the element's index.
    if (left < right && top < bottom) cells.push_back({left, top, right - left, bottom - top});
  }
  return cells;
}

int ScrollList::GetElementY(int elementId) const { return AllRect ? CellRect(elementId).y : 0; }

// Ten lines of 40 in an area of 160 without spacing scroll by 240 at most; a list that fits gives
// 0.
int ScrollList::GetMaxScroll() const {
  const int space = Along(columnSpace_, lineSpace_);
  return std::max(0, Lines() * lineHeight_ + (VisibleLines() - 1) * space - AreaLength());
}

// With isAllNum the count is of real elements, otherwise of grid cells, including blank ones in
// the last line.
int ScrollList::GetLastContentsNum(bool isAllNum) const {
  const int count = isAllNum ? allNum_ : GetMaxNum();
  return VisibleCount() >= count ? count : VisibleCount() + GetTopContentsNum();
}

// A press counts even before it has become a drag.
bool ScrollList::IsScrolling() const {
  return GetState() == STATE::PUSH || GetState() == STATE::DRAG || GetState() == STATE::AUTO_SCROLL;
}

int ScrollList::SetScroll(int line) {
  const int before = touchScroll_;
  touchScroll_ = isScrollEnable_ ? std::clamp(-line * lineHeight_, -GetMaxScroll(), 0) : 0;
  state_.Set(STATE::STAY);
  return before - touchScroll_;
}

bool ScrollList::AddScroll(int lines) {
  const int line = GetScrollNum() + lines;
  const bool wraps = line < 0 || line > GetMaxScrollNum();
  SetScroll(!wraps ? line : line < 0 ? GetMaxScrollNum() : 0);
  return wraps;
}

// Only the line is stored; StepAutoScroll() turns it into an offset on the first step of the
// glide.
void ScrollList::RequestAutoScroll(int line) {
  requestScroll_ = line;
  state_.Set(STATE::AUTO_SCROLL);
}

int ScrollList::SetScrollForKeyFocus(int elementId) {
  const int first = GetTopContentsNum();
  int moved = 0;
  if (elementId > 0 && elementId == first) moved = SetScroll(elementId - 1);
  if (first + VisibleLines() == elementId + 1) moved = SetScroll(elementId - VisibleLines() + 2);
  return moved;
}

void ScrollList::SetDrawsScrollBar(bool draws) {
  isDrawsScrollBar_ = isScrollEnable_ = draws;
  if (draws) return;
  touchScroll_ = 0;
  // Without the rectangle AddTouch() registers no region for the bar until DrawScrollBar() sets it
  // again.
  touchRectBar_.reset();
}

bool ScrollList::Update(bool isTouchEnable, bool isTopForm) {
  // Each row starts to slide in half a slide after the one above it.
  for (int row = 0; row < rowEffectFrames_.Count(); ++row) {
    // Row 0 always passes, since its threshold is 0, and its count times the others. Thresholds
    // grow with the row, so the first row that must wait ends the loop.
    if (rowEffectFrames_[0] < row * SubFormEx::SCROLL_LIST_FRAME / 2) break;
    ++rowEffectFrames_[row];
  }
  if (keyFocus_) keyFocus_->UpdateFinger();
  effectSelect_.Update(isTopForm);
  isTouchEnable_ = isTouchEnable;
  // Comes before the state switch: a notch ends a glide through SetScroll(), and StepAutoScroll()
  // must not move the list again in the same update.
  if (isTouchEnable && isTopForm && IsDrawedThisFrame) ScrollByWheel();

  switch (GetState()) {
    case STATE::STAY:
      // The owner's mark is cleared only here, so it stays set through the glide that follows a
      // drag.
      if (state_.IsInit()) MarkOwnerDragging(false);
      return true;
    case STATE::DRAG:
      if (state_.IsInit()) {
        dragSpeed_ = 0;
        MarkOwnerDragging(true);
      }
      // A touch that ended with no release leaves the hand's last step only if the hand had not stopped.
      if (!View::IsPointerHeld()) {
        if (hand_.HasRested(JSystem::UptimeMillis())) dragSpeed_ = 0;
        state_.Set(STATE::AUTO_SCROLL);
      }
      return false;
    case STATE::AUTO_SCROLL:
      if (StepAutoScroll()) state_.Set(STATE::STAY);
      return false;
    default:
      return false;
  }
}

// A list that can scroll takes the wheel from the frame it first shows: it steps the rows and leaves the key cursor
// on its cell, and the wheel reaches no other handler, so that it presses no arrow as well, which would move the
// cursor and wrap it round the ends, nor zooms the park. A list that shows all its rows leaves the wheel to its
// screen, which may turn its pages by it, and so does one that does not take the hand.
void ScrollList::ClaimWheel() const {
  if (!isScrollEnable_ || !isTouchEnable_) return;
  if (Canvas* canvas = Canvas::TryGetInstance()) canvas->TakeWheelForList();
}

// Until the list hears the hand, the notches wait for it; a drag has them when it ends.
void ScrollList::ScrollByWheel() {
  if (!isScrollEnable_ || GetState() == STATE::DRAG || GetState() == STATE::DRAG_BAR) return;
  const int notches = View::TakeWheelNotches();
  if (notches == 0) return;
  SetScroll(GetScrollNum() - notches);
  UpdateKeyFocus(false);
}

void ScrollList::MarkOwnerDragging(bool dragging) {
  if (!owner_) return;
  owner_->IsOnScrollDraging = dragging;
  owner_->ScrollDragingUid = dragging ? uid_ : -1;
}

int ScrollList::AutoScrollTarget() const {
  // A requested line takes precedence over any fling left from a drag.
  if (requestScroll_ != -1) return -requestScroll_ * lineHeight_;
  const int fling = dragSpeed_ * kFlingSteps;
  if (!IsEnableAutoScrollOnRelease) return touchScroll_ + fling;
  // The remainder takes the sign of the offset. At height 40, offset -70 leaves -30, more than
  // half a line, and snaps to -80; offset -50 leaves -10 and snaps to -40. The fling is cut to
  // whole lines as well, so that the sum still lies on a line.
  const int partial = touchScroll_ % lineHeight_;
  const int nearestLine = touchScroll_ - partial - (-partial > lineHeight_ / 2 ? lineHeight_ : 0);
  return nearestLine + fling - fling % lineHeight_;
}

bool ScrollList::StepAutoScroll() {
  if (state_.IsInit()) {
    startAutoScroll_ = touchScroll_;
    endAutoScroll_ = std::clamp(AutoScrollTarget(), -GetMaxScroll(), 0);
    // Cleared once used, or the next release would glide to this line again instead of following
    // the hand.
    requestScroll_ = -1;
    // With every line in view or no distance to go, the glide ends at once.
    if (Lines() <= VisibleLines() || endAutoScroll_ == startAutoScroll_) return true;
  }
  touchScroll_ =
      ToInt(MyMath::GetPosByCosMaxToMinSpeed(kAutoScrollFrames, state_.counter_, startAutoScroll_, endAutoScroll_));
  if (!state_.Wait(kAutoScrollFrames)) return false;
  // The key focus is placed again only when the glide has ended, not at each step.
  UpdateKeyFocus(false);
  return true;
}

void ScrollList::SetTouchRect(const editor::Rect& rect, bool isShowFocus) {
  // The rectangle is stored before the focus is updated, and only the first placement triggers
  // that update; later calls just move the list.
  if (!std::exchange(AllRect, rect)) UpdateKeyFocus(isShowFocus);
}

void ScrollList::AddTouch(Graphics& g, bool isExistWindow) {
  // Hidden until DrawTouch() finds the selected cell in view. Draw() and DrawBg() rely on this, so
  // AddTouch() must run before them in a frame.
  effectSelect_.isVisible = false;
  if (GetState() == STATE::DRAG || GetState() == STATE::DRAG_BAR) {
    // The drag keeps its events wherever the finger goes.
    View::AddScreenTouch(g, Key::STATE::KEYCLICK, kDragValue, touchOption_);
  } else if (AllRect) {
    // A fresh option each time, so that the drag grid set here does not alter the owner's
    // touchOption_.
    const Ref<TouchOption> drag = TouchOption::Create(touchOption_ ? touchOption_->flag : 0);
    drag->dragGridW = drag->dragGridH = 1;
    View::AddTouch(g, Key::STATE::KEYCLICK, Local(g, Grown(*AllRect, MarginTouch)), kDragValue, drag);
    if (touchRectBar_ && isScrollEnable_ && VisibleLines() < Lines()) {
      View::AddTouch(g, Key::STATE::KEYCLICK, Local(g, *touchRectBar_), kDragValue, touchOption_);
    }
  }

  // A first tap selects through the drag region; only then has the cell a region of its own, which chooses it.
  if (!isShowSelectEffect_ || !AllRect) return;
  if (isOneTouchSelect_) {
    for (int index = 0; index < GetMaxNum(); ++index) DrawTouch(g, index, /*showFrame=*/false);
  } else if (selectedId_ != -1) {
    DrawTouch(g, selectedId_, /*showFrame=*/true);
  }
}

void ScrollList::DrawTouch(Graphics& g, int index, bool showFrame) {
  if (!MyMath::IsHit(CellRect(index), *AllRect)) return;
  // Blank cells past the last element get no touch region, though they can still show the frame.
  if (index < allNum_) {
    View::AddTouch(g, Key::STATE::KEYCLICK, Local(g, TouchCell(index)),
                   Key::VALUE_KEY_SCROLL_LIST | (index + startTouchId_), touchOption_);
  }
  if (!showFrame) return;
  effectSelect_.isVisible = true;
  effectSelect_.bounds = Local(g, Shrunk(CellRect(index), padding_));
}

// Reads AllRect unchecked; Draw() returns before calling this when the list has not been placed.
std::vector<editor::Rect> ScrollList::CellsOverTheSelectFrame(const Graphics& g) const {
  std::vector<editor::Rect> cells;
  if (!isSelectFrameUnderOtherCells_) return cells;
  for (int index = 0; index < allNum_; ++index) {
    const editor::Rect cell = CellRect(index);
    if (index != selectedId_ && MyMath::IsHit(cell, *AllRect)) cells.push_back(Local(g, Shrunk(cell, padding_)));
  }
  return cells;
}

void ScrollList::Draw(Graphics& g, bool isDrawEffect) {
  if (!AllRect) return;
  const editor::Rect area = Local(g, *AllRect);
  if (isDrawEffect) {
    editor::Rect& frame = effectSelect_.bounds;
    // Cuts the frame along the scrolling direction only, so that a half-scrolled cell's frame
    // stops at the list's edge while its sides keep their full extent.
    IsVertical() ? Trim(frame.y, frame.height, area.y, area.height) : Trim(frame.x, frame.width, area.x, area.width);
    effectSelect_.Draw(g, CellsOverTheSelectFrame(g));
  }
  if (messageForEmpty_.IsNullOrEmpty() || allNum_ > 0) return;
  g.SetColor(kBlack);
  g.PushFont(kEmptyMessageFont);
  ScopeGuard popFont([&] { g.PopFont(); });
  g.DrawStringBold(messageForEmpty_, area.x + area.width / 2, area.y + area.height / 2, kWhite, Graphics::kCentered);
}

void ScrollList::DrawBg(Graphics& g, float x, float y, int color, const Margins& padding) {
  if (selectingId_ == -1 || !effectSelect_.isVisible) return;
  // The offset already includes the scroll, so x and y must be the corner of the list itself.
  const Pos offset = CellOffset(selectingId_);
  const editor::Rect cell = Shrunk({offset.x, offset.y, elementWidth_, elementHeight_}, padding);
  g.FillRect(x + cell.x, y + cell.y, cell.width, cell.height, color);
}

int ScrollList::GetScrollBarSize(int length, int maxNum, int numView) {
  // The cast keeps the fraction: length 100 with 10 of 30 in view gives 33, where whole-number
  // division would give 30. maxNum must not be 0; the callers here ask only when there is more
  // than one entry or line.
  return std::max(1, ToInt(static_cast<float>(length) / maxNum * numView));
}

void ScrollList::DrawScrollBar(Graphics& g, float x, float y, const BarColors& colors, const Margins& touchPadding) {
  if (!isDrawsScrollBar_) return;
  const int length = AreaLength();
  const editor::Rect bar{ToInt(x), ToInt(y), Along(length, ScrollBarSize), Along(ScrollBarSize, length)};
  int knobAt = 0, knobLength = 0;
  if (VisibleLines() < Lines()) {
    knobLength = GetScrollBarSize(length, Lines(), VisibleLines());
    // Multiplies before dividing to keep precision. For length 162 and 10 lines of 40, offset -100
    // gives 100 * 160 / 400 = 40.
    knobAt = -touchScroll_ * (length - 2) / (Lines() * lineHeight_);
    // An offset past either end would push the knob out of the bar, so it is held inside.
    knobAt = std::max(0, std::min(knobAt, length - knobLength - Along(1, 2)));
  }
  DrawBar(g, bar, IsVertical(), knobAt, knobLength, scrollBarAlpha_, colors);
  // Kept in screen coordinates for AddTouch(), which makes them local again.
  touchRectBar_ = Grown({bar.x + g.GetOriginX(), bar.y + g.GetOriginY(), bar.width, bar.height}, touchPadding);
}

void ScrollList::DrawBar(Graphics& g, const editor::Rect& rect, bool vertical, int knobAt, int knobLength, int alpha,
                         const BarColors& colors) {
  if (alpha < 1) return;
  g.PushRenderMode();
  ScopeGuard restore([&] { g.PopRenderMode(); });
  if (alpha < kOpaque) g.SetRenderMode(Graphics::OP_ADD, alpha);

  // The knob's position counts from inside the one-pixel border, which is drawn last.
  const editor::Rect inside = Shrunk(rect, {1, 1, 1, 1});
  g.FillRect(inside.x, inside.y, inside.width, inside.height, colors.background);
  if (knobLength > 0 && vertical) g.FillRect(inside.x, inside.y + knobAt, inside.width, knobLength, colors.bar);
  if (knobLength > 0 && !vertical) g.FillRect(inside.x + knobAt, inside.y, knobLength, inside.height, colors.bar);
  g.DrawRect2(rect.x, rect.y, rect.width, rect.height, colors.border);
}

}  // namespace merrow
