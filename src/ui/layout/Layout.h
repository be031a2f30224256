#pragma once

#include <initializer_list>
#include <optional>

#include "ui/forms/MyFrameEvent.h"
#include "ui/forms/ScreenEffectType.h"
#include "ui/layout/Element.h"

namespace merrow {

// The declaration of a whole screen: its options, its timeline and its tree of elements.
//
// By default a screen lies on the form stack, blurs the park behind it, shows "back" on the right soft key and opens
// with the window effect.
class Layout {
 public:
  Layout& Children(std::initializer_list<Element> children);

  // Drawn over the park outside the form stack. It has no blur, soft keys, back key or touch ripples.
  Layout& Overlay();
  // The same for a panel that other layouts embed; it also keeps its host's drawing origin.
  Layout& Panel();
  Layout& NoBlur();
  // Content and buttons are there from the first frame.
  Layout& NoOpeningEffect();
  Layout& NoFinishProduction();
  Layout& FadeIn(ScreenEffectType type = ScreenEffectType::DEFAULT);
  Layout& FadeOut(ScreenEffectType type = ScreenEffectType::DEFAULT);
  // An overlay draws the flashes of its buttons.
  Layout& DrawsButtonEffects();
  // Music that starts with the first update.
  template <class BgmId>
  Layout& Music(BgmId bgm) {
    bgmId_ = static_cast<int>(bgm);
    return *this;
  }

  // The defaults, for keys that the behaviour leaves unset. Giving them to an overlay makes it set soft keys too.
  Layout& SoftKeys(SOFT left, SOFT right);
  // Keys 9 and 8 turn the pages. Without a count the behaviour sets `maxPage_`.
  Layout& Pages(std::optional<int> count = std::nullopt);
  // A touch anywhere is this key.
  Layout& TouchAnywhere(Key::ID key = Key::ID::_0, Key::STATE state = Key::STATE::KEYCLICK);

  Layout& FirstFocus(int uid);
  // The focus is never drawn: the select key presses the first button, and left and right turn the pages.
  Layout& EnterOnly();

  // A timeline of still states: event i stops at frame i, and GotoTimeLineFrame chooses one.
  Layout& States(int count);
  // A timeline that plays from the start and wraps at `frames`.
  Layout& TimeLine(int frames, std::initializer_list<MyFrameEvent> events);
  // Key frames that set the soft keys. Once any is Touchable, TouchAnywhere holds only under those.
  Layout& Keys(std::initializer_list<KeyFrame> keys);

 private:
  friend class LayoutForm;

  enum class Home { Stack, Overlay, Panel };
  struct SoftKeyPair {
    SOFT left;
    SOFT right;
  };
  struct ScreenTouch {
    Key::ID key;
    Key::STATE state;
  };

  List<Element> children_;
  Home home_ = Home::Stack;
  bool blur_ = true;
  bool openingEffect_ = true;
  bool finishProduction_ = true;
  std::optional<ScreenEffectType> fadeIn_, fadeOut_;
  bool drawsButtonEffects_ = false;
  int bgmId_ = -1;
  std::optional<SoftKeyPair> softKeys_;
  bool paged_ = false;
  std::optional<int> pageCount_;
  std::optional<ScreenTouch> screenTouch_;
  int firstFocusUid_ = -1;
  bool enterOnly_ = false;
  int frames_ = 0;
  List<MyFrameEvent> events_;
  List<KeyFrame> keys_;
};

}  // namespace merrow
