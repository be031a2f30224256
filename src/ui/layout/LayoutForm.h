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
  // The spent keys that the last update saw up; they are free from the next.
  int spentKeysLetGo_ = 0;

 private:
  friend class ElementNode;

  void ApplyOptions();
  void Adopt(ElementNode& node);
  void InitSoftLabels();
  void UpdateSoftLabels();
  void SpendKeysOnTyping();
  void BeginDraw(Graphics& g);
  void AddScreenTouch(Graphics& g);
  void EndDraw(Graphics& g);
  ElementNode& NodeOf(int uid) const;

  Layout layout_;
  List<ElementNode*> nodes_;  // The whole tree, in drawing order.
  bool isUpdated_ = false;    // From an update to the end of the next draw, so that a press counts once.
};

}  // namespace merrow
