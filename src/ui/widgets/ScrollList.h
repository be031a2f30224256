#pragma once

#include <climits>
#include <functional>
#include <optional>
#include <vector>

#include "framework/app/HandRest.h"
#include "ui/widgets/Colors.h"
#include "ui/widgets/EffectSelect.h"
#include "ui/widgets/Key.h"
#include "ui/widgets/Pos.h"
#include "ui/widgets/State.h"

namespace velmo {
class TouchOption;
}

namespace merrow {

class KeyFocus;
class SubFormEx;

// A scrolling grid of equal cells. It keeps the scroll offset, the selection and the key cursor, and registers the
// touch regions; its owner tells it each frame where it lies and draws the cells.
//
// A line is a row of a vertical list or a column of a horizontal one. Elements run along a line first.
class ScrollList : public Object {
 public:
  enum class STATE { START, STAY, PUSH, DRAG, DRAG_BAR, AUTO_SCROLL };
  enum class RESULT_ONCLICK { NONE, CHANGE_SELECT, SELECTED, CHANGE_TAB };
  // Where the cursor goes from an edge that it may not leave: round the page, round the list, or nowhere.
  enum class LoopKindByButtonId { SCROLL_DISP_NUM, SCROLL_ALL_NUM, NOT_SCROLL };
  enum class SELECT_TYPE { DOWN, UP };
  enum class OrientationId { Vertical, Horizontal };
  enum class KEY_FOCUS_MODE { NONE, TAB, LIST };
  enum class TAB_TYPE { NONE = -1, TOP, LEFT, BOTTOM };

  struct BarColors {
    int bar, border, background;
  };
  static constexpr BarColors kYellowBar{Rgb(254, 239, 53), Rgb(202, 202, 202), Rgb(89, 97, 99)};
  static constexpr BarColors kOrangeBar{Rgb(234, 122, 0), Rgb(226, 226, 226), Rgb(201, 181, 145)};
  static constexpr int DEF_SCROLL_BAR_COLOR = Rgb(235, 122, 0);
  static constexpr int DEF_SCROLL_BAR_BORDER_COLOR = Rgb(227, 227, 227);
  static constexpr int DEF_SCROLL_BAR_BG_COLOR = Rgb(201, 182, 146);
  static constexpr int DEF_SCROLL_BAR_KNOB_BG_COLOR = Rgb(0, 235, 48);
  static constexpr int DEF_SCROLL_BAR_KNOB_BORDER_COLOR = Rgb(0, 159, 33);

  // A press becomes a drag beyond this distance.
  static constexpr int DRAG_ASOBI_DISTANCE = 10;
  // The value of the regions that only serve dragging.
  static constexpr int kDragValue = Key::TouchValue(Key::ID::SCROLL_LIST_DRAG);

  struct Shape {
    int count = 0;
    int columns = 1;  // In view.
    int rows = 1;
    int cellWidth = 1;
    int cellHeight = 1;
    OrientationId orientation = OrientationId::Vertical;
  };
  ScrollList(const Shape& shape, int uid, int maxSizeEffectSelect = 3);
  ~ScrollList() override;

  // Widens the touch area of every list made from now on, beyond the margins that its owner gives it.
  static void SetTouchPadding(int left, int top, int right, int bottom) { PaddingTouch = {left, top, right, bottom}; }
  static inline Margins PaddingTouch;
  void AddTouchMargins(const Margins& margins);

  // --- Size

  // Also drops a selection that no longer exists.
  void SetNum(int XNum, int YNum, int allNum);
  void SetCount(int allNum);
  int GetMaxNum() const { return XNum_ * YNum_; }
  int GetMaxContentsNum() const { return allNum_; }
  bool IsVertical() const { return orientation_ == OrientationId::Vertical; }
  // Whether the key runs in the direction of scrolling.
  bool IsAlong(Key::ID key) const { return Key::IsDirection(key) && Key::IsSideways(key) != IsVertical(); }
  bool IsMultiCoumn() const { return LineLength() > 1; }
  int Lines() const { return IsVertical() ? YNum_ : XNum_; }
  int VisibleLines() const { return IsVertical() ? dispYNum_ : dispXNum_; }
  int VisibleCount() const { return dispXNum_ * dispYNum_; }
  int GetAreaWidth() const { return dispXNum_ * (lineHeight_ + columnSpace_) - columnSpace_; }
  int GetAreaHeight() const { return dispYNum_ * (lineHeight_ + lineSpace_) - lineSpace_; }
  // Where a cell lies in the list's rectangle, as scrolled now, and on the screen once the list has been placed.
  Pos CellOffset(int index) const;
  editor::Rect CellRect(int index) const;
  int GetElementY(int elementId) const;
  // Each element's cell, all that its card may cover, as much of it as shows in the list's rectangle, in the order of
  // the elements.
  std::vector<editor::Rect> VisibleCells() const;
  // The columns and the rows in view.
  void SetElementsNum(int columns) { dispXNum_ = std::max(1, columns); }
  void SetElementsMaxNum(int rows);

  // --- A cursor for owners that lay out dispYNum_ elements in lines of XNum_ themselves

  int GetCursorIndex() const { return cursor_.y * XNum_ + cursor_.x; }
  void SetCursorIndex(int index) { cursor_ = {Remainder(index, XNum_), Divide(index, XNum_)}; }
  int GetLinesNum() const { return DivideOrZero(dispYNum_ + XNum_ - 1, XNum_); }
  int GetColumnsNum() const { return Divide(dispYNum_, YNum_); }
  int GetLineElementsNum(int lineNo) const;
  int GetCurrentLineElementsNum() const { return GetLineElementsNum(cursor_.y); }
  // The lines that reach the cursor's column; -1 without columns.
  int GetCurrentColumnElementsNum() const;

  // --- Scrolling. The offset is 0 at the start and negative beyond it.

  int GetScroll() const { return touchScroll_; }
  int GetScrollNum() const { return -touchScroll_ / lineHeight_; }
  int GetMaxScroll() const;
  int GetMaxScrollNum() const { return std::max(0, Lines() - VisibleLines()); }
  int GetTopContentsNum() const { return GetScrollNum() * PerLine(); }
  // One past the last element in view.
  int GetLastContentsNum(bool isAllNum) const;
  bool IsScrollStart() const { return touchScroll_ >= 0; }
  bool IsScrollEnd() const { return touchScroll_ <= -GetMaxScroll(); }
  STATE GetState() const { return state_.Get(); }
  bool IsScrolling() const;

  // To a line; answers how far the content moved.
  int SetScroll(int line);
  // By lines, wrapping at the ends; answers whether it wrapped.
  bool AddScroll(int lines);
  void GotoScrollStart() { touchScroll_ = 0; }
  void GotoScrollEnd() { touchScroll_ = -GetMaxScroll(); }
  // Glides to a line.
  void RequestAutoScroll(int line);
  // Keeps a line of room around an element at the edge of the view.
  int SetScrollForKeyFocus(int elementId);
  // Without its bar a list cannot scroll.
  void SetDrawsScrollBar(bool draws);

  // --- Selection and the key cursor. -1 is none.

  int GetSelectId(bool isPlusStartTouchId = false) const;
  int GetSelectingId() const { return selectingId_; }
  // Selects a cell and brings it into view.
  void SetSelectId(int id);
  int KeyFocusId() const { return keyFocusId_; }
  void SetKeyFocusId(int id);
  bool IsKeyFocus() const { return isKeyFocus_; }
  void SetIsKeyFocus(bool isKeyFocus);
  void SetKeyFocus(KeyFocus& keyFocus);
  void SetKeyFocus(int id);
  void SetKeyFocusLast() { SetKeyFocus(allNum_ - 1); }
  int GetMaxFocus() const;
  bool IsFocseRelaseSelect() const;
  bool IsOutsideFocusId() const;
  // Takes over the cursor and the tab of the list that this one replaces.
  void Succeed(ScrollList& old);

  RESULT_ONCLICK OnClickNew(Key::ID key);
  bool OnClick(Key::ID key) { return OnClickNew(key) == RESULT_ONCLICK::SELECTED; }
  RESULT_ONCLICK OnClickNewTab(Key::ID key);
  // Wraps the cursor, or moves it among the tabs. Answers whether a selection made so counts as chosen.
  bool UpdateFocusId(Key::ID key, RESULT_ONCLICK& result);
  // Puts the screen's key focus on the cursor.
  RESULT_ONCLICK UpdateKeyFocus(bool isShowFocus);
  void AddSelectingTabId(int add);
  void UpdateFocusIdTabNext() { AddSelectingTabId(1); }
  void UpdateFocusIdTabPrev() { AddSelectingTabId(-1); }

  // --- Each frame

  // True while the list is at rest.
  bool Update(bool isTouchEnable, bool isTopForm);
  // `windowScale` is the owner's, the percentage at which its window is drawn (SubFormEx::GetWindowScale).
  RESULT_ONCLICK OnTouchEvent(const TouchEvent& e, int windowScale);
  RESULT_ONCLICK OnTouchEvent(const TouchEvent& e, bool) = delete;
  // In screen coordinates.
  void SetTouchRect(const editor::Rect& rect, bool isShowFocus);
  void DrawScrollBar(Graphics& g, float x, float y, const BarColors& colors, const Margins& touchPadding);
  void AddTouch(Graphics& g, bool isExistWindow);
  // Drawn on top and able to scroll, the list takes the wheel from this frame on (see ScrollByWheel).
  void ClaimWheel() const;
  // The selection frame, and the message of an empty list.
  void Draw(Graphics& g, bool isDrawEffect);
  void DrawBg(Graphics& g, float x, float y, int color, const Margins& padding);
  // How many updates a visible row has been sliding in.
  int RowEffectFrame(int row) const { return row < rowEffectFrames_.Count() ? rowEffectFrames_[row] : INT_MAX / 2; }

  static int GetScrollBarSize(int length, int maxNum, int numView);
  // A bar whose knob, when it has a length, starts `knobAt` along it.
  static void DrawBar(Graphics& g, const editor::Rect& rect, bool vertical, int knobAt, int knobLength, int alpha,
                      const BarColors& colors);

  // --- Settings

  const int uid_;
  int XNum_ = 0;
  int YNum_ = 0;
  int dispXNum_;
  int dispYNum_;
  int elementWidth_;
  int elementHeight_;
  int lineSpace_ = 0;
  int columnSpace_ = 0;
  int listAreaWidthMax_;
  int listAreaHeightMax_;
  int maxPageNum_ = 1;
  int startTouchId_ = 0;
  int ScrollBarSize = 6;
  int scrollBarAlpha_ = kOpaque;
  Margins MarginTouch;
  Margins padding_;
  Ref<TouchOption> touchOption_;
  String messageForEmpty_ = u"";
  WeakRef<SubFormEx> owner_;

  SELECT_TYPE SelectType = SELECT_TYPE::UP;
  LoopKindByButtonId loopKindByButtonId_ = LoopKindByButtonId::SCROLL_ALL_NUM;
  Directions isEnableMoveToOtherFocus_;
  std::function<void(Key::ID key)> OnLoopedKeyFocus_;
  bool isOneTouchSelect_ = false;
  bool isShowSelectEffect_ = true;
  // The selection frame passes under the other cells, less the padding: in a grid of cards its pulse grows out into the
  // gaps and never over the cards round the chosen one.
  bool isSelectFrameUnderOtherCells_ = false;
  bool isAutoSelectKeyFocus_ = true;  // Moving the cursor selects,
  bool isAutoSelected_ = false;       // and that counts as choosing.
  bool isAutoScrollWhenKeyFocusOutside_ = true;
  bool IsEnableInputBySelectButton = true;
  bool IsGotoOutFocusWhenLoop = false;
  bool IsDesselectWhenOutForcus = false;
  bool IsKeyFocusSelectEnableOverAllNum_ = false;
  bool IsEnableAutoScrollOnRelease = true;
  bool IsHideSelectFrameOnScroll = true;
  bool IsForcedNextPageOnTouchRight = false;
  bool IsForcedNextPageOnTouchLeft = false;

  TAB_TYPE TabType = TAB_TYPE::NONE;
  int TabSize = 32;
  int TabNum = 3;
  int selectingTabId_ = -1;
  bool isAutoUpdateKeyFocusByChangedSelectingTab_ = false;

  // --- State that the owner and the key focus read

  int selectedId_ = -1;
  int keyFocusX_ = 0;
  int keyFocusY_ = 0;
  bool isDrawsScrollBar_ = true;
  bool isScrollEnable_ = true;
  bool IsDrawedThisFrame = false;
  std::optional<editor::Rect> AllRect;

 private:
  int PerLine() const { return IsVertical() ? dispXNum_ : dispYNum_; }
  int LineLength() const { return std::max(1, IsVertical() ? XNum_ : YNum_); }
  int AreaLength() const { return IsVertical() ? listAreaHeightMax_ : listAreaWidthMax_; }
  bool HasTabs() const { return TabType != TAB_TYPE::NONE; }
  template <class T>
  T Along(T x, T y) const {
    return IsVertical() ? y : x;
  }
  editor::Rect TouchCell(int index) const;
  RESULT_ONCLICK SelectCursor();

  RESULT_ONCLICK OnTouchDown(const TouchEvent& e, int scale);
  RESULT_ONCLICK OnTouchDownContent(const TouchEvent& e, int scale);
  RESULT_ONCLICK OnTouchUp(const TouchEvent& e, int scale);
  void OnTouchDrag(const TouchEvent& e, int scale);
  void OnTouchGridDrag(const TouchEvent& e, int scale);
  void OnTouchLost(const TouchEvent& e);
  void TakeUpSlack(int moved, int position);
  void FollowFinger(const TouchEvent& e, int position);
  // The hand's move along the list over one of the game's frames, at its speed as of the event, less what the rubber
  // band takes past an end.
  int FlingStep(const TouchEvent& e) const;
  // How much of the hand's move the content does not follow: 0 within the ends and more the further past one it is.
  float Overstretch() const;
  void DropSelectionForScroll();
  void DragScrollBar(const TouchEvent& e, int scale);
  RESULT_ONCLICK UpdateSelect(const TouchEvent& e, int scale);
  int GetTouchId(const TouchEvent& e, int scale) const;
  int AutoScrollTarget() const;
  bool StepAutoScroll();
  void MarkOwnerDragging(bool dragging);
  void ScrollByWheel();
  void DrawTouch(Graphics& g, int index, bool showFrame);
  // What the selection frame keeps off, in the graphics' own coordinates.
  std::vector<editor::Rect> CellsOverTheSelectFrame(const Graphics& g) const;

  RESULT_ONCLICK OnClickNewList(Key::ID key);
  RESULT_ONCLICK ChooseCursor();
  RESULT_ONCLICK RunOffEdge(Key::ID key);
  bool MoveSelectPrev();
  bool MoveSelectNext();
  bool MoveSelectSub(Key::ID key, RESULT_ONCLICK& result);
  void UpdateFocusIdList(Key::ID key);
  void UpdateFocusIdLoopAllNum(Key::ID key);
  void UpdateKeyFocusLoop(Key::ID key);
  void UpdateFocusLoopOtherVec(Key::ID key);
  void UpdateFocusIdTab(Key::ID key);
  void TurnTab(int step);
  RESULT_ONCLICK UpdatateFocusTab();
  RESULT_ONCLICK UpdateKeyFocusList(bool isShowFocus);
  void SetKeyFocusList(int id);
  void GiveFocus(const editor::Rect& rect, bool forcesPages);

  OrientationId orientation_;
  int lineHeight_;
  int allNum_ = 0;
  State<STATE> state_;
  bool isTouchEnable_ = true;
  int touchScroll_ = 0;
  int dragValue_ = 0;
  // The hand's move over a frame of the game's 30 a second, at its speed as it dragged and then as it let go: a release
  // flings on with it, and a hand that stopped first flings nothing.
  int dragSpeed_ = 0;
  HandRest hand_;  // For a drag that ends without a release.
  int oldPos_ = 0;
  int startAutoScroll_ = 0;
  int endAutoScroll_ = 0;
  int requestScroll_ = -1;
  std::optional<editor::Rect> touchRectBar_;
  List<int> rowEffectFrames_;
  Pos cursor_;

  int selectingId_ = -1;
  int keyFocusId_ = -1;
  bool isKeyFocus_ = false;
  KEY_FOCUS_MODE keyFocusMode_ = KEY_FOCUS_MODE::LIST;
  WeakRef<KeyFocus> keyFocus_;
  EffectSelect effectSelect_;
};

}  // namespace merrow
