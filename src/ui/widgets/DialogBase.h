#pragma once

#include "ui/forms/OnClosedDialog.h"
#include "ui/widgets/WidgetWindow.h"

namespace merrow {

// A ready-made message window with one button or two. Read ResultId once it has closed.
class DialogBase : public WidgetWindow {
 public:
  using RESULT_ID = OnClosedDialog::RESULT_ID;
  enum class DIALOG_TYPE { OK, YES_NO };
  static constexpr int BUTTON_W = 80;

  // Buttons without a text of their own get the usual one.
  DialogBase(String message, DIALOG_TYPE dialogType, Array<String> buttonTexts = nullptr);

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  bool OnTouch(Key::ID key) override;
  using WidgetWindow::OnTouch;

  RESULT_ID ResultId = RESULT_ID::NONE;  // It stays NONE when the player goes back.
  int windowW_ = 200, windowH_ = 160;

 private:
  bool Answer(Key::ID button);
  void DrawContents(Graphics& g);
  void DrawButton(Graphics& g, Key::ID button, int x, const String& usualText);

  String message_;
  Array<String> buttonTexts_;
  DIALOG_TYPE dialogType_;
  Key::ID selectingKeyId_ = Key::ID::_0;  // The buttons are the keys 0 and 1.
  EffectSelectKeyFocus effectSelect_;
  Finger finger_;
};

// The place for this game's changes to the dialog.
class DialogEx : public DialogBase {
 public:
  using DialogBase::DialogBase;
};

}  // namespace merrow
