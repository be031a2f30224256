/*
 * Moves a focus between the rectangles that widgets report while they are drawn. A direction key
 * does not move it at once: OnTouch stores the key and opens a list, BeginCollecting and Collect
 * fill that list during drawing, and the next Update picks the new focus from it and closes it.
 * Update reports presses, page turns and list selections in a Step. Lists and charts that hold the
 * focus are given the keys instead, and Draw marks the focused element with a hand, a frame or
 * scroll arrows.
 */
#include "ui/widgets/KeyFocus.h"

#include "R/FormEditor.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "park/state/Res.h"
#include "ui/forms/SubFormEx.h"
#include "ui/surfaces/GameView.h"
#include "ui/widgets/GraphManager.h"
#include "ui/widgets/MyMath.h"
#include "ui/widgets/View.h"

namespace merrow {
namespace {

using ID = Key::ID;
using Click = ScrollList::RESULT_ONCLICK;

// The area that a rectangle stands for; for a whole list, all its visible cells.
editor::Rect Extent(const KeyFocusRect& rect) {
  editor::Rect extent = rect.bounds;
  if (rect.IsWholeList()) {
    // The bounds of a whole list are a single cell: one of 40 by 20 in a list showing 3 by 4 gives
    // 120 by 80.
    extent.width *= rect.scrollList_->dispXNum_;
    extent.height *= rect.scrollList_->dispYNum_;
  }
  return extent;
}

// Refuses empty lists and whatever lies wholly outside the view. Touching the view's edge is
// enough to count as inside.
bool CanTakeFocus(const KeyFocusRect& rect) {
  const editor::Rect extent = Extent(rect);
  if (rect.uId_ == KeyFocusRect::kNone || (rect.scrollList_ && rect.scrollList_->GetMaxNum() == 0)) return false;
  return extent.x <= View::Width() && extent.y <= View::Height() && extent.x + extent.width >= 0 &&
         extent.y + extent.height >= 0;
}

bool IsInLine(const editor::Rect& a, const editor::Rect& b, ID key) {
  // Sideways keys compare the vertical spans, so elements in the same row are in line; up and down
  // compare the horizontal ones.
  return Key::IsSideways(key) ? MyMath::IsHit(a.y, a.height, b.y, b.height) : MyMath::IsHit(a.x, a.width, b.x, b.width);
}

// A coordinate that grows in the key's direction.
int Progress(const KeyFocusRect& rect, ID key) {
  const int coordinate = Key::IsSideways(key) ? rect.bounds.x : rect.bounds.y;
  // Negating makes "greater is farther" hold for all four keys: going left, 40 is farther than
  // 100, as -40 is greater than -100.
  return Key::IsBackward(key) ? -coordinate : coordinate;
}

void ReportSelection(KeyFocus::Step& step, const KeyFocusRect& rect) {
  if (step.resultClick != Click::NONE && rect.scrollList_)
    step.selectScrollListId = rect.scrollList_->GetSelectId(true);
}

}  // namespace

KeyFocus::KeyFocus(SubFormEx* form) : form_(form), effectSelect_(R::FormEditor::IMG_EFFECT_KEY_SELECT) {
  finger_.IsVisible = true;
}

void KeyFocus::ResetFocus(int uidFocus, bool isForce, bool isResetFirstFocusUid, bool isResetKeyFocus) {
  // With -1 the earlier first element stays in place.
  if (uidFocus != -1 && isResetFirstFocusUid) firstFocusUid_ = uidFocus;
  forcedUid_ = isForce ? uidFocus : -1;
  if (listKeyFocusRects_) listKeyFocusRects_->Clear();
  lastCollected_.clear();
  // Must be cleared before OnTouch, which would otherwise spend the call on the scroll bar and
  // open no list.
  isSelectingScrollBar_ = false;
  // Acts as a first key press, so that rectangles are collected and the next Update can place the
  // focus. Being first, it is let through even where up and down are reserved for scrolling.
  OnTouch(ID::DOWN, /*isFirst=*/true);
  if (!isResetKeyFocus) return;
  rectFocus_.reset();
  HideFinger();
  isVisible_ = false;
}

// Returns an element just when select presses it. Directions give nothing here, since their effect
// comes from Update.
std::optional<KeyFocusRect> KeyFocus::OnTouch(ID keyId, bool isFirst) {
  if (!isEnable_) return {};
  if (!isFirst && Key::IsDirection(keyId) &&
      (Key::IsSideways(keyId) ? IsScrollListScrollLeftRight || IsChangePageLeftRight : IsScrollListScrollUpDown)) {
    return {};
  }
  if (isSelectingScrollBar_) {
    // While the scroll bar is held, select lets go of it and other keys are swallowed; OnKeyRepeat
    // does the scrolling.
    isSelectingScrollBar_ = keyId != ID::SELECT;
    return {};
  }

  // The first select only brings the focus up.
  if (keyId == ID::SELECT && (!isVisible_ || isEnterOnly_)) keyId = ID::DOWN;
  if (Key::IsDirection(keyId)) {
    keyId_ = keyId;
    isAutoScroll_ = false;
    // A list that is already open is kept, so a second key in the same frame does not throw away
    // what has been collected.
    if (!listKeyFocusRects_) listKeyFocusRects_.emplace();
    return {};
  }

  if (keyId != ID::SELECT || !rectFocus_) return {};
  // Select on such a list takes hold of its scroll bar instead of pressing it.
  if (rectFocus_->scrollList_ && rectFocus_->rules.option == FocusRules::OPTION::SCROLL_BAR) {
    isSelectingScrollBar_ = true;
    return {};
  }
  // An element with neither a key nor a custom key has nothing to press.
  if (rectFocus_->keyId_ == ID::MAX && rectFocus_->CustomKeyId() == CUSTOM_KEY_ID::MAX) return {};
  return rectFocus_;
}

void KeyFocus::OnKeyRepeat(ID keyId) {
  if (!isEnable_ || !isSelectingScrollBar_) return;
  ScrollList* list = FocusedList();
  // Lets go of the bar when the focus no longer has a list.
  isSelectingScrollBar_ = list != nullptr;
  if (!list || !Key::IsDirection(keyId)) return;
  // Keys along the list scroll by one line, keys across it by a whole page.
  const int lines = list->IsAlong(keyId) ? 1 : list->VisibleLines();
  list->SetScroll(list->GetScrollNum() + (Key::IsBackward(keyId) ? -lines : lines));
}

void KeyFocus::BeginCollecting() {
  if (!listKeyFocusRects_) return;
  listKeyFocusRects_->Clear();
  // Tells Update that a drawing pass has begun since the key came. Without it, a list just opened
  // by OnTouch would be taken for a screen with no elements.
  isGetedKeyFocusRects_ = true;
}

void KeyFocus::Collect(KeyFocusRect rect) {
  if (listKeyFocusRects_) listKeyFocusRects_->Add(std::move(rect));
}

KeyFocus::Step KeyFocus::Update(bool isChangePageByKeyFocusOut) {
  Step step;
  if (!isEnable_) return step;
  // A press within the view hides the focus and forgets the first element, so the next key looks
  // for one by direction.
  if (SubFormEx::IsReleaseKeyFocusOnTouchOther && View::IsPointerDown() && View::PointerPosition().Y < View::Height()) {
    isVisible_ = false;
    firstFocusUid_ = -1;
  }
  UpdateFinger();
  effectSelect_.Update(/*isTopForm=*/true);

  const bool collected = listKeyFocusRects_ && isGetedKeyFocusRects_;
  if (collected) {
    // Kept after the open list is closed, because DrawFinger needs the neighbours in each frame.
    lastCollected_.clear();
    for (const KeyFocusRect& rect : *listKeyFocusRects_) lastCollected_.push_back(rect);
    step.isExistFocusRect = !listKeyFocusRects_->IsEmpty();
    // With nothing to focus, a sideways key turns the page straight away.
    step.isLooped = listKeyFocusRects_->IsEmpty() && Key::IsSideways(keyId_) && isChangePageByKeyFocusOut;
  }
  // Comes before the test for a collected list, so that a focused chart or list is handed the keys
  // in updates without a key too.
  if (HandKeysOver(step) || !collected) return step;

  isGetedKeyFocusRects_ = false;
  // Each step runs only if those before it left the key unused: first showing the focus, then a
  // forced action, and at last a move.
  if (!listKeyFocusRects_->IsEmpty() && !Appear(step) && !ForceSideways(step) && Key::IsDirection(keyId_)) {
    Move(step, isChangePageByKeyFocusOut);
  }
  // A list that has scrolled under the focus needs its rectangles once more.
  if (isAutoScroll_) {
    listKeyFocusRects_.emplace();
  } else {
    listKeyFocusRects_.reset();
  }
  return step;
}

// A chart or a list that holds the focus moves it by itself.
bool KeyFocus::HandKeysOver(Step& step) {
  if (!rectFocus_) return false;
  // SetFocus raises the chart's IsKeyFocus, and the chart lowers it on up or down; from then on
  // the moves are made here again.
  if (GraphManager* graph = rectFocus_->graphManager_.Get(); graph && graph->IsKeyFocus) {
    graph->SetKeyFocus(this);
    return true;
  }
  if (!rectFocus_->IsWholeList() || !FocusedList()->IsKeyFocus()) return false;

  FocusedList()->SetKeyFocus(*this);
  step.isExistFocusRect = true;
  // An open list means that a direction is waiting, so the page turns once for a key and not in
  // every update.
  step.isLooped = listKeyFocusRects_ && ((keyId_ == ID::LEFT && IsForceNextPageOnTouchLeft()) ||
                                         (keyId_ == ID::RIGHT && IsForceNextPageOnTouchRight()));
  // The list widget handles the key itself, so the collected rectangles are dropped to keep Move
  // from using the same key again.
  listKeyFocusRects_.reset();
  isGetedKeyFocusRects_ = false;
  return true;
}

// True when showing the focus on its first element is all that this key does.
bool KeyFocus::Appear(Step& step) {
  // Makes the focus visible in any case. If the wanted element is missing, the caller goes on to
  // Move, which picks one by direction.
  if (std::exchange(isVisible_, true)) return false;
  // A forced element is used up here, while the first one stays for the next time the focus
  // appears.
  const int uid = forcedUid_ != -1 ? std::exchange(forcedUid_, -1) : firstFocusUid_;
  const int index = listKeyFocusRects_->FindIndex([uid](const KeyFocusRect& rect) { return rect.uId_ == uid; });
  if (uid == -1 || index < 0) return false;

  const KeyFocusRect first = (*listKeyFocusRects_)[index];
  SetFocus(step.resultClick, first, ID::MAX);
  ReportSelection(step, first);
  // In enter-only mode the key goes on and may move the focus as well.
  return !isEnterOnly_;
}

// True when the focused element turns a sideways key into something other than a move.
bool KeyFocus::ForceSideways(Step& step) {
  if (!rectFocus_ || !Key::IsSideways(keyId_)) return false;
  const FocusRules& rules = rectFocus_->rules;
  const bool left = keyId_ == ID::LEFT;
  if (left ? rules.IsForceNextPageOnTouchLeft : rules.IsForcedNextPageOnTouchRight) return step.isLooped = true;

  const ID key = left ? rules.ForceOnTouchKeyIdLeft : rules.ForceOnTouchKeyIdRight;
  const CUSTOM_KEY_ID customKey = left ? rules.ForceOnTouchCustomKeyIdLeft : rules.ForceOnTouchCustomKeyIdRight;
  if (key == ID::MAX && customKey == CUSTOM_KEY_ID::MAX) return false;
  // The pressed element is a copy with the replacement key, so the focused element keeps its own.
  step.pressed = rectFocus_;
  step.pressed->keyId_ = key;
  step.pressed->customKeyId_ = customKey;
  return true;
}

void KeyFocus::Move(Step& step, bool isChangePageByKeyFocusOut) {
  const ID key = keyId_;
  const std::optional<KeyFocusRect> old = rectFocus_;
  // Cleared before the move because Take reads a selectedId_ other than -1 as a choice that the
  // list has made itself.
  if (ScrollList* list = FocusedList()) list->selectedId_ = -1;
  fingerCounter_ = 0;

  std::optional<KeyFocusRect> next;
  // The first search accepts only elements in line with the old focus.
  if (IsUseHitCheckInNextFocus || isChangePageByKeyFocusOut) next = GetNextFocus(old, key);
  const bool onlyInLine = Key::IsSideways(key) ? IsOnlyHitCheckInNextFocusLeftRight : IsOnlyHitCheckInNextFocusUpDown;
  // Falls back to any element in that direction, in line or not. This is skipped for row buttons,
  // which should try their own list first, and where leaving the elements turns the page.
  if (!next && !onlyInLine && !isChangePageByKeyFocusOut && !(old && old->IsListElement()))
    next = GetNextFocus({}, key);

  // The screen may replace the choice. If it decides on no element, the focus stays where it is.
  if (form_ && form_->OnNextFocus(*listKeyFocusRects_, old, key, next)) {
    keyId_ = ID::USER3;  // No direction: the screen has decided, so nothing scrolls and no page turns.
    if (!next) return;
  } else if (next && old && next->scrollList_ &&
             !(old->scrollList_ && old->scrollList_->uid_ == next->scrollList_->uid_)) {
    // Another list is first scrolled to the end that faces the focus; when that scrolls it, the
    // focus does not move with this key.
    if (AutoScroll(*next)) return;
  }
  // Tried before leaving the list: with no other row button in reach, the list may still have rows
  // to scroll in.
  if (!(next && next->IsListElement()) && MoveWithinList()) return;
  isAutoScroll_ = false;

  if (!next) {
    if (old && !old->rules.IsEnableMoveToOtherFocus.Has(key)) return;
    // Without a focus the search finds the farthest rectangle on the other side, so the focus wraps.
    step.isLooped = isChangePageByKeyFocusOut;
    rectFocus_.reset();
    // With rectFocus_ empty, nothing is ruled out as lying behind it. Going right from 110 among
    // elements at 10, 60 and 110, the search finds 10.
    next = GetNextFocus(old, key);
    if (!next) next = GetNextFocus({}, key);
    if (!next || AutoScroll(*next)) return;
  }
  Take(step, *next, old);
}

// True when the key runs along the list of the focused row button, and so moves or scrolls that list.
bool KeyFocus::MoveWithinList() {
  if (!rectFocus_ || !rectFocus_->IsListElement() || !FocusedList()->IsAlong(keyId_)) return false;
  ScrollList& list = *FocusedList();
  const ID key = keyId_;
  const int element = rectFocus_->scrollListElementId_;
  const bool backward = Key::IsBackward(key);
  // The edge is the first or last row on show, not the first or last of the contents.
  const bool atEdge = backward ? element <= list.GetTopContentsNum() : element >= list.GetLastContentsNum(false) - 1;
  // The flag is cleared in every case, so a second pass after a scroll goes to the list even from
  // an edge row.
  if (std::exchange(isAutoScroll_, false) || !atEdge) {
    list.UpdateKeyFocus(true);
    list.OnClickNew(key);
  } else if (list.AddScroll(backward ? -1 : 1)) {
    // The row number no longer fits after the scroll, and setting the key to MAX keeps the same
    // press from moving the focus again.
    rectFocus_->scrollListElementId_ = KeyFocusRect::kNone;
    list.SetKeyFocus(backward ? list.GetLastContentsNum(true) - 1 : 0);
    list.UpdateKeyFocus(true);
    keyId_ = ID::MAX;
  } else {
    isVisible_ = true;
    rectFocus_->bounds.y = list.GetElementY(element);
    // Makes Update reopen the list, so the same key is tried once more with fresh rectangles.
    isAutoScroll_ = true;
  }
  return true;
}

void KeyFocus::Take(Step& step, const KeyFocusRect& next, const std::optional<KeyFocusRect>& old) {
  bool listMovedFocus = false;
  if (ScrollList* list = next.scrollList_.Get()) {
    listMovedFocus = list->selectedId_ != -1;
    if (listMovedFocus) {
      list->SetKeyFocus(list->selectedId_);
      list->UpdateKeyFocus(true);
    } else if (next.IsListElement()) {
      list->SetKeyFocus(next.scrollListElementId_);
    }
  }
  if (form_) form_->OnChangedKeyFocus(next);
  // An element can forbid leaving it in this direction, and then gets the focus back. When the
  // screen has decided, keyId_ is USER3 and no direction, so this rule does not apply.
  if (old && Key::IsDirection(keyId_) && !old->rules.IsEnableMoveToOtherFocus.Has(keyId_)) {
    rectFocus_ = old;
    return;
  }

  if (!listMovedFocus) step.isChangedScrollListSelect = SetFocus(step.resultClick, next, keyId_);
  ReportSelection(step, next);
  // Rows of one list share a uid, so the row number must be compared too. Landing on the same
  // element again presses nothing.
  const bool moved = !old || old->uId_ != next.uId_ || old->scrollListElementId_ != next.scrollListElementId_;
  if (moved && (next.rules.IsSelectByForcus || isEnterOnly_)) step.pressed = rectFocus_;
}

std::optional<KeyFocusRect> KeyFocus::GetNextFocus(const std::optional<KeyFocusRect>& hitCheckRect, ID keyId) {
  if (!listKeyFocusRects_) return {};
  std::optional<KeyFocusRect> best;
  for (const KeyFocusRect& candidate : *listKeyFocusRects_) {
    if (!CanTakeFocus(candidate)) continue;
    // A forced element wins whatever its direction or line, and is forced only once.
    if (candidate.uId_ == forcedUid_) {
      forcedUid_ = -1;
      best = candidate;
      break;
    }
    if (!Key::IsDirection(keyId) || (hitCheckRect && !IsInLine(hitCheckRect->bounds, Extent(candidate), keyId)))
      continue;
    // Keeps only elements strictly beyond the focus, and the next line takes the nearest; on a tie
    // the first collected wins. With the focus at x 100 and others at 60, 130 and 180, right finds
    // 130 and left finds 60.
    if (rectFocus_ && Progress(candidate, keyId) <= Progress(*rectFocus_, keyId)) continue;
    if (!best || Progress(candidate, keyId) < Progress(*best, keyId)) best = candidate;
  }
  if (best && best->IsWholeList()) {
    // Moves the bounds from the list's first cell to its focused one. This changes the copy, not
    // the collected rectangle.
    best->bounds.x += best->scrollList_->keyFocusX_;
    best->bounds.y += best->scrollList_->keyFocusY_;
  }
  return best;
}

// A list entered from below shows its last lines, and from above its first.
bool KeyFocus::AutoScroll(const KeyFocusRect& next) {
  if (!next.IsListElement()) return false;
  ScrollList& list = *next.scrollList_;
  // A list already at that end gives false, and the caller can then move the focus into it.
  if (keyId_ == ID::UP && !list.IsScrollEnd()) {
    list.GotoScrollEnd();
    return true;
  }
  if (keyId_ == ID::DOWN && !list.IsScrollStart()) {
    list.GotoScrollStart();
    return true;
  }
  return false;
}

void KeyFocus::SetFocus(const KeyFocusRect& next) {
  Click ignored;
  // ID::MAX stands for no key, so a list is given the focus without moving its selection.
  SetFocus(ignored, next, ID::MAX);
}

bool KeyFocus::SetFocus(Click& resultClick, const KeyFocusRect& next, ID keyId) {
  resultClick = Click::NONE;
  // Replaced first, as FocusedList and EnterList work on rectFocus_. The old element is still
  // needed to tell where the focus came from.
  const std::optional<KeyFocusRect> old = std::exchange(rectFocus_, next);
  fingerCounter_ = 0;
  finger_.Reset();
  // From the next Update on, HandKeysOver passes the keys to the chart.
  if (!rectFocus_->scrollList_ && rectFocus_->graphManager_) rectFocus_->graphManager_->IsKeyFocus = true;
  return rectFocus_->IsWholeList() && FocusedList()->isShowSelectEffect_ && EnterList(resultClick, old, keyId);
}

bool KeyFocus::EnterList(Click& resultClick, const std::optional<KeyFocusRect>& old, ID keyId) {
  ScrollList& list = *FocusedList();
  const int uid = rectFocus_->uId_;
  // Coming from a row button, the list carries on at that button's row.
  if (old && old->IsListElement()) {
    list.SetKeyFocus(old->scrollListElementId_);
    list.UpdateKeyFocus(true);
  }
  list.SetIsKeyFocus(true);
  if (keyId == ID::MAX) return false;
  // Without an earlier element, or within the same one, the list applies the key to its own
  // selection and reports whether that changed.
  if (!old || old->uId_ == -1 || old->uId_ == uid) return list.UpdateFocusId(keyId, resultClick);

  // Coming from elsewhere, a backward key enters at the last cell on show and a forward key along
  // the list at the first. A forward key across it leaves the list's own position alone.
  if (!list.isDrawsScrollBar_ && Key::IsDirection(keyId)) {
    if (Key::IsBackward(keyId)) {
      list.SetKeyFocus(list.GetLastContentsNum(true) - 1);
    } else if (list.IsAlong(keyId)) {
      list.SetKeyFocus(list.GetTopContentsNum());
    }
  }
  list.UpdateKeyFocus(true);
  return false;
}

ScrollList* KeyFocus::FocusedList() const { return rectFocus_ ? rectFocus_->scrollList_.Get() : nullptr; }

void KeyFocus::UpdateFinger() {
  // Each move resets the counter, so the hand returns and goes away again after kFingerFrames
  // updates. Without auto-hide the counter stands still and the hand stays.
  if (IsAutoHideFinger && fingerCounter_ < kFingerFrames) ++fingerCounter_;
}

void KeyFocus::SetShowRect(bool show) {
  isShowRect_ = show;
  // Hiding the frame hides the hand too, but showing the frame again does not bring the hand back.
  if (!show) isShowFinger_ = false;
}

bool KeyFocus::ShouldDraw() const {
  if (!isVisible_ || isEnterOnly_ || GetFocusUId() == -1) return false;
  if (rectFocus_->IsWholeList()) {
    const ScrollList& list = *FocusedList();
    // A list that is being dragged or is scrolling by itself gets no mark until it rests.
    const bool moving = list.GetState() == ScrollList::STATE::DRAG || list.GetState() == ScrollList::STATE::AUTO_SCROLL;
    if (moving || list.selectedId_ == -1 || list.IsOutsideFocusId()) return false;
  }
  return !form_ || (form_->SpecialInputUid == -1 && (!form_->isSubForm_ || form_->IsTopForm()));
}

void KeyFocus::Draw(Graphics& g) {
  if (!ShouldDraw()) return;
  GameView& view = GameView::GetInstance();
  if (IsWindowAutoScale) form_ ? form_->BeginWindow(g) : view.BeginWindow(g);
  // Closes the window on leaving, and only if it was opened above.
  ScopeGuard endWindow([&] {
    if (IsWindowAutoScale) view.EndWindow();
  });

  const bool isGraph = static_cast<bool>(rectFocus_->graphManager_);
  if (isSelectingScrollBar_ && FocusedList()) {
    DrawScrollBar(g);
  } else if (!isGraph && !rectFocus_->rules.IsHiddenFingerAlways) {
    DrawFinger(g);
  }
  // A chart gets neither hand nor frame here, as GraphManager marks its selected column itself.
  if (!isGraph) DrawRect(g);
  finger_.Update();
}

// The hand points at the focus frame where one is drawn, and so stays off it, and off the rim inside it.
void KeyFocus::DrawFinger(Graphics& g) {
  if (!isShowFinger_ || fingerCounter_ >= kFingerFrames) return;
  finger_.FingerPos = FingerPos;
  const editor::Rect& bounds = rectFocus_->bounds;
  const std::vector<editor::Rect> neighbours = FingerNeighbours();
  if (!DrawsRect()) {
    finger_.PointAt(g, bounds, neighbours);
    return;
  }
  // With a frame round the focus, the hand points at the frame, so that its tip stops short of that too; but where the
  // cards stand too close for that, it points at the card itself and keeps off the one beside it.
  const Rect widest = effectSelect_.WidestAround(Rect(bounds.x, bounds.y, bounds.width, bounds.height));
  const editor::Rect frame{widest.X, widest.Y, widest.Width, widest.Height};
  // A different x means that the neighbours have pushed the hand aside.
  const bool crowded = finger_.Box(frame, neighbours).x != finger_.Box(frame).x;
  finger_.PointAt(g, crowded ? bounds : frame, neighbours);
}

std::vector<editor::Rect> KeyFocus::FingerNeighbours() const {
  const KeyFocusRect& focus = *rectFocus_;
  std::vector<editor::Rect> neighbours;
  for (const KeyFocusRect& other : lastCollected_) {
    // Rows of one list are told apart by their row number. If either entry stands for the whole
    // list, the shared uid is enough.
    const bool isFocus = other.uId_ == focus.uId_ && (other.IsWholeList() || focus.IsWholeList() ||
                                                      other.scrollListElementId_ == focus.scrollListElementId_);
    if (!isFocus && CanTakeFocus(other)) neighbours.push_back(Extent(other));
  }
  if (const ScrollList* list = focus.IsWholeList() ? FocusedList() : nullptr) {
    for (const editor::Rect& cell : list->VisibleCells()) {
      // The cell that overlaps the bounds is the focused one, and must not push the hand away from
      // itself.
      if (!cell.Overlaps(focus.bounds)) neighbours.push_back(cell);
    }
  }
  return neighbours;
}

bool KeyFocus::DrawsRect() const {
  const FocusRules& rules = rectFocus_->rules;
  if (rules.IsHiddenFocusAlways || !isShowRect_ || rules.option == FocusRules::OPTION::LABEL) return false;
  return !FocusedList() || SubFormEx::IsShowKeyFocusRectInScrollList;
}

void KeyFocus::DrawRect(Graphics& g) {
  if (!DrawsRect()) return;
  effectSelect_.bounds = rectFocus_->bounds;
  effectSelect_.Draw(g, keptClear_);
}

// Two bobbing arrows. The picture's top row points to the start, and its right column marks a way that can scroll.
void KeyFocus::DrawScrollBar(Graphics& g) {
  constexpr int kGap = 8;
  const ScrollList& list = *FocusedList();
  const Ref<Image> arrows = Res::GetImage(R::FormEditor::IMG_ARW_TATE);
  const int w = arrows->GetWidth() / 2, h = arrows->GetHeight() / 2;
  // At scroll position 0 the start arrow uses the left column and the end arrow the right one,
  // provided there is more to scroll to.
  const int startU = list.GetScrollNum() > 0 ? w : 0;
  const int endU = list.GetScrollNum() < list.GetMaxScrollNum() ? w : 0;
  const editor::Rect& rect = rectFocus_->bounds;
  const int reach = finger_.Bob() + kGap;

  if (list.IsVertical()) {
    // The arrows are centred as a pair before they are moved apart: with a height of 100 and
    // arrows 16 high they start at 34 and 50, and each then goes outwards by the reach.
    const int middle = rect.y + (rect.height - 2 * h) / 2;
    g.DrawImage(arrows, rect.x + 16, middle - reach, startU, 0, w, h);
    g.DrawImage(arrows, rect.x + 16, middle + h + reach, endU, h, w, h);
    return;
  }
  const int middle = rect.x + (rect.width - 2 * w) / 2;
  // The picture holds upright arrows, so a sideways list turns them a quarter about their own
  // centre.
  g.PushMatrix(Matrix::Rotate(270, w / 2, h / 2));
  ScopeGuard popMatrix([&] { g.PopMatrix(); });
  g.DrawImage(arrows, middle - reach, rect.y + 10, startU, 0, w, h);
  g.DrawImage(arrows, middle + w + reach, rect.y + 10, endU, h, w, h);
}

}  // namespace merrow
