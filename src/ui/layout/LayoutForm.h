#pragma once

#include "ui/forms/SubFormEx.h"
#include "ui/layout/Layout.h"

namespace merrow {

class MyTextLayout;

// The layout interpreter, and the base of every screen.
//
// A screen is two classes. The layout (`SubFormToast`) holds the variables that its elements show and implements
// Declare. The behaviour (`SubFormToastSub`) derives from it, fills those variables and answers the hooks of SubFormEx.
// The tree exists from Construct on, so whatever needs it or the timeline goes into an override of Construct, after the
// base call, and not into the C++ constructor.
class LayoutForm : public SubFormEx {
 public:
  ~LayoutForm() override;

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  // In place of a draw, for a screen that stays unseen meanwhile: none of its elements stands anywhere until it draws
  // again, so that what keeps clear of them does not keep clear of where they stood, perhaps in a window of another
  // size.
  void DrawNothing();

  bool OnTouchEvent(TouchEvent& e) override;
  bool OnClick(Key::ID key) override;
  bool OnClick(CUSTOM_KEY_ID key) override;
  bool OnTouch(Key::ID key) override;
  bool OnTouch(CUSTOM_KEY_ID key) override;
  void PlaySe(Key::ID key) override;
  using SubFormEx::PlaySe;
  // Gives every list its current row count and takes the key focus from it.
  void UpdatePage() override;

  // Builds one list, or with -1 all of them and every text, afresh. Init does so for all.
  void InitScrollList(int uid = -1);
  void ResetKeyFocus(bool isResetKeyFocus = true);
  void ResetKeyFocusScrollList();

  // The element with this id, to change it. Prefer binding a variable.
  Element At(int uid) const;
  void RestartSprite(int uid, int frame = 0);
  // The layout of a TypedText, to ask whether it is complete or to complete it. It takes a new text at its next draw.
  MyTextLayout& TextOf(int uid) const;
  // Makes a TypedText start again at its next draw, though its text is the same.
  void Retype(int uid);

  // The list with this id, or with -1 the screen's first; null until it is built.
  ScrollList* FindList(int uid = -1) const;
  ScrollList& ListAt(int uid = -1) const { return Require(FindList(uid)); }
  // Its selected row, or -1, also before it is built.
  int SelectedRow(int uid = -1) const;

  // What a press on a window that reads out a typed page does to it.
  enum class PageTap {
    Nothing,     // A repeat of a held key, or a press that came down while the page typed and found it ended.
    ShowsWhole,  // The page was still typing, and now stands whole.
    ReadsOn,     // The page was whole when the press came down: the window turns it, or closes.
  };
  // Answers a press of `key` on `page`, and shows the page whole when that is what the press does. A press that came
  // down while the window typed, by a key or by the pointer, shows the page whole and does nothing more, however long it
  // is held and whichever way it arrives, as the key itself or as the button that the focus turned it into.
  PageTap TapOnPage(Key::ID key, MyTextLayout& page);

  // The whole tree, in drawing order, for checks over a drawn screen.
  const List<ElementNode*>& Elements() const { return nodes_; }

  // Music to start at the next update, or -1.
  int bgmId_ = -1;

 protected:
  LayoutForm();
  void Construct() override;
  virtual Layout Declare() = 0;

  // Cleared during a draw by whatever must hold input back until the next one, as typing does.
  bool isTouchEnableEx_ = false;

 private:
  friend class ElementNode;

  void ApplyOptions();
  void Adopt(ElementNode& node);
  void InitSoftLabels();
  void UpdateSoftLabels();
  void NoteKeysThatMeetTyping();
  bool PressMetTyping(Key::ID key) const;
  void BeginDraw(Graphics& g);
  void AddScreenTouch(Graphics& g);
  void EndDraw(Graphics& g);
  ElementNode& NodeOf(int uid) const;

  // Set during a draw by a text that is still typing.
  bool isTyping_ = false;
  // The canvas bits of the keys that were down while the window typed, as the last draw left it, and of those among
  // them that the last update saw up: these are free from the next update.
  int keysMetTyping_ = 0;
  int keysMetTypingLetGo_ = 0;
  // Whether the window typed when the pointer last came down. A touch is told at its release, but it means what the
  // page was at its press.
  bool pointerMetTyping_ = false;

  Layout layout_;
  List<ElementNode*> nodes_;  // The whole tree, in drawing order.
  bool isUpdated_ = false;    // From an update to the end of the next draw, so that a press counts once.
};

}  // namespace merrow
