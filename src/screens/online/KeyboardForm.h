#pragma once

#include "framework/text/MainPanel.h"
#include "ui/forms/MyFormBase.h"

namespace merrow {

// Asks the player for a text and closes. Its opener reads `resultText_` and `isChange_` when it pops.
class KeyboardForm : public MyFormBase {
 public:
  static constexpr int FORMID_KEYBOARD = 910;

  static Ref<KeyboardForm> MakeKeyboardForm(int inputID, const String& title, const String& text, int maxLength);

  KeyboardForm() : MyFormBase(FORMID_KEYBOARD) {}

  bool Init() override;
  bool Update() override;
  // A panel still open when the form goes is cancelled, so that it never outlives its form.
  bool Finish() override;
  String ToString() const override { return u"KeyboardForm"; }

  // A tag for the opener.
  int inputID_ = -1;
  String title_;
  String text_;
  int maxLength_ = 0;
  // Null until the player has answered; the default text after a cancel.
  String resultText_;
  // The player confirmed a text, changed or not.
  bool isChange_ = false;

 private:
  void OnEntered(const String& entry);

  int frame_ = 0;
  bool asked_ = false;
  bool answered_ = false;
  bool finishing_ = false;
  Ref<panel::MainPanel> panel_;
};

}  // namespace merrow
