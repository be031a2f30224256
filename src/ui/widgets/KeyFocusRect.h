#pragma once

#include "ui/widgets/EditorRect.h"
#include "ui/widgets/Key.h"

namespace merrow {

class GraphManager;
class ScrollList;

// How the key focus treats one element. It takes designated initialisers, in this order.
struct FocusRules {
  enum class OPTION {
    NONE,
    SCROLL_BAR,  // The select key on this list makes the direction keys scroll it.
    LABEL,       // No frame is drawn.
  };

  Directions IsEnableMoveToOtherFocus;  // Where the focus may leave.
  OPTION option = OPTION::NONE;
  bool isHiddenKeyFocusAfterSelect = false;
  bool IsSelectByForcus = false;  // Reaching the element presses it.
  // Right or left turns the page, or presses a key, instead of moving the focus.
  bool IsForcedNextPageOnTouchRight = false;
  bool IsForceNextPageOnTouchLeft = false;
  Key::ID ForceOnTouchKeyIdRight = Key::ID::MAX;
  Key::ID ForceOnTouchKeyIdLeft = Key::ID::MAX;
  CUSTOM_KEY_ID ForceOnTouchCustomKeyIdRight = CUSTOM_KEY_ID::MAX;
  CUSTOM_KEY_ID ForceOnTouchCustomKeyIdLeft = CUSTOM_KEY_ID::MAX;
  bool IsHiddenFocusAlways = false;
  bool IsHiddenFingerAlways = false;
};

// Something on screen that can hold the key focus: a button, a whole list, a button in a list row, or a chart.
struct KeyFocusRect {
  static constexpr int kNone = -1;

  editor::Rect bounds;  // In screen coordinates; for a whole list, one cell.
  int uId_ = kNone;     // kNone never takes the focus.
  Key::ID keyId_ = Key::ID::MAX;
  CUSTOM_KEY_ID customKeyId_ = CUSTOM_KEY_ID::MAX;
  WeakRef<ScrollList> scrollList_;
  int scrollListElementId_ = kNone;
  WeakRef<GraphManager> graphManager_;
  FocusRules rules;

  CUSTOM_KEY_ID CustomKeyId() const {
    return customKeyId_ == CUSTOM_KEY_ID::MAX || scrollListElementId_ == kNone ? customKeyId_
                                                                               : customKeyId_ + scrollListElementId_;
  }
  bool IsWholeList() const { return scrollList_ && scrollListElementId_ == kNone; }
  bool IsListElement() const { return scrollList_ && scrollListElementId_ != kNone; }
};

}  // namespace merrow
