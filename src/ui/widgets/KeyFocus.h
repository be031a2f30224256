#pragma once

#include <optional>
#include <vector>

#include "ui/widgets/EffectSelect.h"
#include "ui/widgets/Finger.h"
#include "ui/widgets/KeyFocusRect.h"
#include "ui/widgets/ScrollList.h"

namespace merrow {

class SubFormEx;

// The cursor with which a screen is worked by keys. Rectangles are not kept: a key asks for them, the next draw
// collects them, and the update after that moves the focus among them.
class KeyFocus : public Object {
 public:
  using FINGER_POS = Finger::FINGER_POS;

  // What an update found, for the screen to act on.
  struct Step {
    std::optional<KeyFocusRect> pressed;
    bool isLooped = false;  // The focus ran off the side that `keyId_` names.
    std::optional<bool> isExistFocusRect;
    bool isChangedScrollListSelect = false;
    ScrollList::RESULT_ONCLICK resultClick = ScrollList::RESULT_ONCLICK::NONE;
    int selectScrollListId = -1;
  };

  // The form, if any, must own the focus.
  explicit KeyFocus(SubFormEx* form = nullptr);

  // For a screen whose content has changed. A uid other than -1 becomes the first focus, or with `isForce` the next.
  void ResetFocus(int uidFocus = -1, bool isForce = false, bool isResetFirstFocusUid = true,
                  bool isResetKeyFocus = true);
  // A key press, or with `isFirst` a request of the program. Answers the rectangle to press, if any.
  std::optional<KeyFocusRect> OnTouch(Key::ID keyId, bool isFirst = false);
  void OnKeyRepeat(Key::ID keyId);
  Step Update(bool isChangePageByKeyFocusOut);
  // True when a list's selection changed and counts as chosen.
  bool SetFocus(ScrollList::RESULT_ONCLICK& resultClick, const KeyFocusRect& next, Key::ID keyId);
  void SetFocus(const KeyFocusRect& next);
  std::optional<KeyFocusRect> GetNextFocus(const std::optional<KeyFocusRect>& hitCheckRect, Key::ID keyId);
  bool AutoScroll(const KeyFocusRect& next);

  bool IsCollecting() const { return listKeyFocusRects_.has_value(); }
  // Called by the screen as its draw begins, and by each element as it is drawn.
  void BeginCollecting();
  void Collect(KeyFocusRect rect);
  // What the frame must stay off in this draw, such as a badge on an element's edge: the screen starts each draw with
  // none, and its elements add theirs, on the screen, as they are drawn.
  void BeginKeepingClear() { keptClear_.clear(); }
  void KeepClear(const editor::Rect& rect) { keptClear_.push_back(rect); }
  const std::vector<editor::Rect>& KeptClear() const { return keptClear_; }

  int GetFocusUId() const { return rectFocus_ ? rectFocus_->uId_ : -1; }
  bool IsForceNextPageOnTouchRight() const { return rectFocus_ && rectFocus_->rules.IsForcedNextPageOnTouchRight; }
  bool IsForceNextPageOnTouchLeft() const { return rectFocus_ && rectFocus_->rules.IsForceNextPageOnTouchLeft; }

  void HideFinger() { fingerCounter_ = kFingerFrames; }
  void UpdateFinger();
  void SetShowRect(bool show);
  void Draw(Graphics& g);

  std::optional<List<KeyFocusRect>> listKeyFocusRects_;  // Present from a request until it is consumed.
  bool isGetedKeyFocusRects_ = false;                    // A draw has filled the list.
  std::optional<KeyFocusRect> rectFocus_;
  Key::ID keyId_ = Key::ID::MAX;  // The direction of the pending move.
  bool isEnable_ = true;
  bool isVisible_ = false;
  bool isEnterOnly_ = false;
  int firstFocusUid_ = -1;
  bool isShowFinger_ = true;

  // These keys scroll a list or turn pages instead of moving the focus.
  bool IsScrollListScrollLeftRight = false;
  bool IsScrollListScrollUpDown = false;
  bool IsChangePageLeftRight = false;
  // Prefer, or take only, rectangles in the same row or column.
  bool IsUseHitCheckInNextFocus = true;
  bool IsOnlyHitCheckInNextFocusLeftRight = false;
  bool IsOnlyHitCheckInNextFocusUpDown = false;
  bool IsWindowAutoScale = false;
  FINGER_POS FingerPos = FINGER_POS::AUTO;
  bool IsAutoHideFinger = true;

 private:
  static constexpr int kFingerFrames = 120;

  bool HandKeysOver(Step& step);
  bool Appear(Step& step);
  bool ForceSideways(Step& step);
  void Move(Step& step, bool isChangePageByKeyFocusOut);
  bool MoveWithinList();
  void Take(Step& step, const KeyFocusRect& next, const std::optional<KeyFocusRect>& old);
  bool EnterList(ScrollList::RESULT_ONCLICK& resultClick, const std::optional<KeyFocusRect>& old, Key::ID keyId);
  ScrollList* FocusedList() const;
  bool ShouldDraw() const;
  void DrawFinger(Graphics& g);
  // What else stands on the screen that the finger must leave readable: the other elements found at the last look, and
  // the other visible cells of a focused list.
  std::vector<editor::Rect> FingerNeighbours() const;
  void DrawRect(Graphics& g);
  bool DrawsRect() const;
  void DrawScrollBar(Graphics& g);

  SubFormEx* form_;
  EffectSelectKeyFocus effectSelect_;
  std::vector<editor::Rect> keptClear_;
  std::vector<KeyFocusRect> lastCollected_;  // What the last draw that collected found.
  Finger finger_;  // Its phase also bobs the scroll arrows.
  int fingerCounter_ = 0;
  bool isShowRect_ = true;
  bool isSelectingScrollBar_ = false;
  int forcedUid_ = -1;
  bool isAutoScroll_ = false;
};

}  // namespace merrow
