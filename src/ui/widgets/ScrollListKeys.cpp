// The selection, the key cursor and the row of tabs.
#include "ui/widgets/KeyFocus.h"
#include "ui/widgets/ScrollList.h"
#include "ui/widgets/View.h"

namespace merrow {
namespace {

using ID = Key::ID;
using Click = ScrollList::RESULT_ONCLICK;

}  // namespace

// Answers -1 for no selection, and also for ids at or past allNum_, which the cursor can reach
// when IsKeyFocusSelectEnableOverAllNum_ is set. With a startTouchId_ of 20, a selected 3 comes
// back as 23 or 3, depending on the argument.
int ScrollList::GetSelectId(bool isPlusStartTouchId) const {
  if (selectedId_ < 0 || selectedId_ >= allNum_) return -1;
  return selectedId_ + (isPlusStartTouchId ? startTouchId_ : 0);
}

int ScrollList::GetMaxFocus() const {
  return isScrollEnable_ || IsKeyFocusSelectEnableOverAllNum_ ? GetMaxNum() : allNum_;
}

bool ScrollList::IsFocseRelaseSelect() const {
  return selectedId_ >= (IsKeyFocusSelectEnableOverAllNum_ ? GetMaxNum() : allNum_);
}

bool ScrollList::IsOutsideFocusId() const {
  return keyFocusId_ < GetTopContentsNum() || keyFocusId_ >= GetLastContentsNum(false);
}

void ScrollList::SetKeyFocusId(int id) {
  keyFocusId_ = IsKeyFocusSelectEnableOverAllNum_ ? id : std::min(id, allNum_ - 1);
  if (!isAutoScrollWhenKeyFocusOutside_ || keyFocusId_ == -1) return;
  if (keyFocusId_ < GetTopContentsNum() || keyFocusId_ >= GetLastContentsNum(true)) SetScroll(keyFocusId_ / PerLine());
}

// selectedId_ keeps the id as given, while the cursor's copy is clamped. touchScroll_ falls as the
// list moves on, so the loop steps forward line by line until the selection shows; IsScrollEnd()
// stops it for an id that can't be brought into view.
void ScrollList::SetSelectId(int id) {
  selectedId_ = id;
  SetKeyFocusId(id);
  if (id == -1) isKeyFocus_ = false;
  while (selectedId_ >= GetTopContentsNum() + VisibleCount() && !IsScrollEnd()) touchScroll_ -= lineHeight_;
}

void ScrollList::SetIsKeyFocus(bool isKeyFocus) {
  isKeyFocus_ = isKeyFocus;
  if (isKeyFocus) SetKeyFocus(keyFocusId_);
}

void ScrollList::SetKeyFocus(KeyFocus& keyFocus) { keyFocus_ = &keyFocus; }

void ScrollList::SetKeyFocus(int id) {
  // A mode still unset is settled here, and tabs come before cells. In tab mode the id is ignored.
  if (keyFocusMode_ == KEY_FOCUS_MODE::NONE) keyFocusMode_ = HasTabs() ? KEY_FOCUS_MODE::TAB : KEY_FOCUS_MODE::LIST;
  if (keyFocusMode_ == KEY_FOCUS_MODE::LIST) SetKeyFocusList(id);
}

void ScrollList::SetKeyFocusList(int id) {
  const int limit = IsKeyFocusSelectEnableOverAllNum_ ? GetMaxNum() : allNum_;
  // The upper bound is applied last, so an empty list gives -1 and not 0.
  id = std::min(std::max(id, 0), limit - 1);
  if (id == keyFocusId_) {
    SelectCursor();
    return;
  }
  SetKeyFocusId(id);
  UpdateKeyFocus(true);
}

// Moves the keyboard state over from the list that this one replaces. allNum_ must be filled in
// before the call, since an empty list takes over only the tab. Clearing the old list's
// isKeyFocus_ makes its OnClickNew ignore further keys.
void ScrollList::Succeed(ScrollList& old) {
  selectingTabId_ = old.selectingTabId_;
  if (allNum_ > 0) {
    isKeyFocus_ = old.isKeyFocus_;
    keyFocusMode_ = old.keyFocusMode_;
    // A cursor that only followed a touch would otherwise select its cell again.
    if (isKeyFocus_ && keyFocus_ && keyFocus_->isVisible_) SetKeyFocusId(old.keyFocusId_);
  }
  old.isKeyFocus_ = false;
}

Click ScrollList::SelectCursor() {
  if (!isAutoSelectKeyFocus_) return Click::NONE;
  selectedId_ = selectingId_ = keyFocusId_;
  return isAutoSelected_ ? Click::SELECTED : Click::CHANGE_SELECT;
}

Click ScrollList::OnClickNew(ID key) {
  if (!isTouchEnable_ || !isKeyFocus_) return Click::NONE;
  if (keyFocus_) {
    // A focus held under another uid keeps keys from this list, while -1 blocks nothing. Sideways
    // keys are also left alone while they turn pages.
    const int focused = keyFocus_->GetFocusUId();
    if ((focused != -1 && focused != uid_) || (keyFocus_->IsChangePageLeftRight && Key::IsSideways(key)))
      return Click::NONE;
  }
  if (keyFocusMode_ == KEY_FOCUS_MODE::TAB) return OnClickNewTab(key);
  return keyFocusMode_ == KEY_FOCUS_MODE::LIST ? OnClickNewList(key) : Click::NONE;
}

// Serves both modes, since UpdateFocusId branches on the mode: RunOffEdge comes here in list mode
// to wrap the cursor.
Click ScrollList::OnClickNewTab(ID key) {
  Click result = Click::NONE;
  UpdateFocusId(key, result);
  return result;
}

Click ScrollList::OnClickNewList(ID key) {
  if ((keyFocus_ && keyFocus_->isEnterOnly_) || !(Key::IsDirection(key) || key == ID::SELECT)) return Click::NONE;
  if (keyFocusId_ == -1) {
    // The first key only shows the cursor.
    SetKeyFocusId(selectedId_ != -1 ? selectedId_ : GetTopContentsNum());
    return UpdateKeyFocus(true);
  }
  if (key == ID::SELECT) return IsEnableInputBySelectButton ? ChooseCursor() : SelectCursor();

  Click result = Click::NONE;
  const bool ranOff = !IsAlong(key)          ? MoveSelectSub(key, result)
                      : Key::IsBackward(key) ? MoveSelectPrev()
                                             : MoveSelectNext();
  // Only a turned tab has set a result by now, and it must not be followed by edge handling or a
  // new selection.
  if (result != Click::NONE) return result;
  return ranOff ? RunOffEdge(key) : SelectCursor();
}

// The first choice of a cell gives CHANGE_SELECT and a second one on the same cell SELECTED. With
// isOneTouchSelect_ the first is enough.
Click ScrollList::ChooseCursor() {
  const bool wasSelected = std::exchange(selectedId_, keyFocusId_) == keyFocusId_;
  return wasSelected || isOneTouchSelect_ ? Click::SELECTED : Click::CHANGE_SELECT;
}

Click ScrollList::RunOffEdge(ID key) {
  // Keys that may not leave the list wrap inside it. The others give up the keyboard focus and, if
  // there are tabs, put the focus rectangle on the current tab.
  if (!isEnableMoveToOtherFocus_.Has(key)) return OnClickNewTab(key);
  isKeyFocus_ = false;
  if (IsDesselectWhenOutForcus) selectedId_ = -1;
  effectSelect_.isVisible = false;
  if (HasTabs()) {
    keyFocusMode_ = KEY_FOCUS_MODE::TAB;
    UpdateKeyFocus(true);
  }
  return Click::NONE;
}

// The moves answer true when they run off the edge.
bool ScrollList::MoveSelectPrev() {
  if (keyFocusId_ < LineLength()) return true;
  SetKeyFocusId(keyFocusId_ - LineLength());
  if (keyFocusId_ <= GetTopContentsNum()) SetScroll(keyFocusId_ / LineLength());
  UpdateKeyFocus(true);
  return false;
}

bool ScrollList::MoveSelectNext() {
  const int step = LineLength();
  if (keyFocusId_ + step >= GetMaxFocus()) return true;
  {
    // SetKeyFocusId would scroll the cursor's line to the top. With that off, the code below
    // brings the line in at the bottom: with 4 to a line, 12 cells showing and the top at 0,
    // moving from 9 to 13 scrolls to line (13 - 12) / 4 + 1 = 1, which shows cells 4 to 15.
    ScopedValue byLines(isAutoScrollWhenKeyFocusOutside_, false);
    SetKeyFocusId(keyFocusId_ + step);
  }
  if (keyFocusId_ <= GetTopContentsNum()) {
    SetScroll(keyFocusId_ / step);
  } else if (keyFocusId_ >= GetTopContentsNum() + VisibleCount()) {
    SetScroll((keyFocusId_ - VisibleCount()) / step + 1);
  }
  UpdateKeyFocus(true);
  return false;
}

// A move within a line.
bool ScrollList::MoveSelectSub(ID key, Click& result) {
  const int length = LineLength();
  const int step = Key::IsBackward(key) ? -1 : 1;
  const int lineStart = keyFocusId_ / length * length;
  // The last line may be short. With 10 items, 4 to a line and the cursor on 9, lineStart is 8 and
  // last is min(12, 10) - 1 = 9, so a step forward is already at the edge.
  const int last = std::min(lineStart + length, IsKeyFocusSelectEnableOverAllNum_ ? GetMaxNum() : allNum_) - 1;
  bool ranOff = false;
  if (keyFocusId_ != (step < 0 ? lineStart : last)) {
    SetKeyFocusId(keyFocusId_ + step);
  } else {
    // The handler may replace this list, which then keeps quiet.
    const Ref<ScrollList> self = this;
    if (const auto onLooped = OnLoopedKeyFocus_) onLooped(key);
    // Succeed() clears this flag on a replaced list, so the old one stops here before it moves its
    // cursor or takes the focus back.
    if (!isKeyFocus_) return false;

    // Lists without tabs leave the line when there are several pages or only one cell to a line.
    // Otherwise the cursor wraps within its line, and with tabs the neighbouring tab is turned to
    // as well.
    ranOff = IsGotoOutFocusWhenLoop || (!HasTabs() && (maxPageNum_ > 1 || length < 2));
    if (!ranOff) SetKeyFocusId(step < 0 ? last : lineStart);
    if (!ranOff && HasTabs()) {
      TurnTab(step);
      UpdatateFocusTab();
      result = Click::CHANGE_TAB;
    }
  }
  // Runs after UpdatateFocusTab, so the focus goes back from the tab's rectangle to the cell's.
  // Passing false leaves the cursor as visible or hidden as it was.
  UpdateKeyFocus(false);
  return ranOff;
}

bool ScrollList::UpdateFocusId(ID key, Click& result) {
  if (keyFocusMode_ == KEY_FOCUS_MODE::TAB) {
    UpdateFocusIdTab(key);
  } else if (keyFocusMode_ == KEY_FOCUS_MODE::LIST) {
    UpdateFocusIdList(key);
  }
  result = UpdateKeyFocus(true);
  return isAutoSelectKeyFocus_ && isAutoSelected_;
}

void ScrollList::UpdateFocusIdList(ID key) {
  if (!Key::IsDirection(key) || allNum_ == 0) return;
  if (!IsAlong(key)) {
    UpdateFocusLoopOtherVec(key);
  } else if (loopKindByButtonId_ == LoopKindByButtonId::SCROLL_ALL_NUM) {
    UpdateFocusIdLoopAllNum(key);
  } else if (loopKindByButtonId_ == LoopKindByButtonId::SCROLL_DISP_NUM || keyFocusId_ == -1) {
    UpdateKeyFocusLoop(key);
  }
  if (isAutoSelectKeyFocus_) selectedId_ = keyFocusId_;
}

// To the same place in the line at the other end of the list.
void ScrollList::UpdateFocusIdLoopAllNum(ID key) {
  // The place within the line is kept, and no cursor counts as place 0.
  const int place = std::max(0, keyFocusId_) % LineLength();
  if (!Key::IsBackward(key)) {
    SetKeyFocusId(place);
    GotoScrollStart();
    return;
  }
  int id = GetMaxNum() - LineLength() + place;
  // If GetMaxNum() is 12 and GetMaxFocus() is 10, with 4 to a line, place 3 gives 11, which steps
  // up a line to 7, while place 1 gives 9 and stays.
  if (id >= GetMaxFocus()) id -= LineLength();
  SetKeyFocusId(std::max(0, id));
  GotoScrollEnd();
}

void ScrollList::UpdateKeyFocusLoop(ID key) {
  // Wraps within the shown cells only: with the top at 8 and 12 showing, a backward key goes to 19
  // and a forward one to 8.
  const int id = GetTopContentsNum() + (Key::IsBackward(key) ? VisibleCount() - 1 : 0);
  SetKeyFocusId(std::min(id, GetMaxFocus() - 1));
}

void ScrollList::UpdateFocusLoopOtherVec(ID key) {
  // Jumps to the other end of a full line: with 4 to a line, backward from 8 gives 11 and forward
  // from 11 gives 8.
  const int across = PerLine() - 1;
  SetKeyFocusId(std::max(0, keyFocusId_ + (Key::IsBackward(key) ? across : -across)));
}

void ScrollList::UpdateFocusIdTab(ID key) {
  // For tabs on top, down enters the list from its start with nothing selected, and up wraps round
  // to the last item.
  const ID away = TabType == TAB_TYPE::TOP ? ID::UP : TabType == TAB_TYPE::LEFT ? ID::LEFT : ID::DOWN;
  const ID into = TabType == TAB_TYPE::TOP ? ID::DOWN : TabType == TAB_TYPE::LEFT ? ID::RIGHT : ID::UP;
  if (allNum_ > 0 && (key == ID::SELECT || (HasTabs() && (key == away || key == into)))) {
    keyFocusMode_ = KEY_FOCUS_MODE::LIST;
    if (key != away) GotoScrollStart();
    SetSelectId(key == away ? allNum_ - 1 : -1);
    UpdateKeyFocus(true);
    return;
  }
  if (keyFocus_) keyFocus_->isVisible_ = true;
  if (Key::IsDirection(key) && Key::IsSideways(key) != (TabType == TAB_TYPE::LEFT))
    TurnTab(Key::IsBackward(key) ? -1 : 1);
  UpdatateFocusTab();
}

void ScrollList::TurnTab(int step) {
  // A tab id of -1 counts as tab 0. Past either end it lands on the opposite end: with 3 tabs, 2 +
  // 1 gives 0 and 0 - 1 gives 2.
  const int tab = std::max(0, selectingTabId_) + step;
  selectingTabId_ = tab < 0 ? TabNum - 1 : tab >= TabNum ? 0 : tab;
}

void ScrollList::AddSelectingTabId(int add) {
  TurnTab(add);
  if (isAutoUpdateKeyFocusByChangedSelectingTab_) UpdatateFocusTab();
}

Click ScrollList::UpdatateFocusTab() {
  if (!AllRect) return Click::NONE;
  selectingTabId_ = std::max(0, selectingTabId_);
  const editor::Rect& area = *AllRect;
  const int width = Divide(area.width, TabNum), height = Divide(area.height, TabNum);
  // Each tab gets an equal share of the list's side: 3 tabs along a width of 300 put tab 1 at
  // area.x + 100. Without tabs the rectangle stays empty at the area's corner.
  editor::Rect tab{area.x, area.y, 0, 0};
  if (TabType == TAB_TYPE::LEFT) {
    tab = {area.x - TabSize, area.y + selectingTabId_ * height, TabSize, height};
  } else if (HasTabs()) {
    tab = {area.x + selectingTabId_ * width, TabType == TAB_TYPE::TOP ? area.y - TabSize : area.y + area.height, width,
           TabSize};
  }
  GiveFocus(tab, /*forcesPages=*/false);
  return Click::SELECTED;
}

Click ScrollList::UpdateKeyFocus(bool isShowFocus) {
  if (!AllRect || !keyFocus_) return Click::NONE;
  if (keyFocusMode_ == KEY_FOCUS_MODE::TAB) return UpdatateFocusTab();
  return keyFocusMode_ == KEY_FOCUS_MODE::LIST ? UpdateKeyFocusList(isShowFocus) : Click::NONE;
}

// Placing the focus also selects the cell when isAutoSelectKeyFocus_ is set, so callers can change
// selectedId_ just by refreshing the focus.
Click ScrollList::UpdateKeyFocusList(bool isShowFocus) {
  if (keyFocusId_ == -1) return Click::NONE;
  const Pos offset = CellOffset(keyFocusId_);
  keyFocusX_ = offset.x;
  keyFocusY_ = offset.y;
  GiveFocus(Shrunk(CellRect(keyFocusId_), padding_), /*forcesPages=*/true);
  if (isShowFocus) keyFocus_->isVisible_ = true;
  return SelectCursor();
}

void ScrollList::GiveFocus(const editor::Rect& rect, bool forcesPages) {
  if (!keyFocus_) return;
  KeyFocusRect focus{.bounds = rect, .uId_ = uid_, .scrollList_ = this};
  focus.rules.IsForcedNextPageOnTouchRight = forcesPages && IsForcedNextPageOnTouchRight;
  focus.rules.IsForceNextPageOnTouchLeft = forcesPages && IsForcedNextPageOnTouchLeft;
  keyFocus_->SetFocus(focus);
}

}  // namespace merrow
