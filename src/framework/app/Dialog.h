#pragma once

#include "framework/base/Vocabulary.h"

namespace velmo {

class Font;

// A message or a question for the player. Make it with New; it may be shown from any thread.
//
// Normally the device shows it and the caller waits for the answer. With Config::GUI_DIALOG it is a DialogForm: the
// call returns at once, and only a callback gets the answer.
class Dialog : public Object {
 public:
  static constexpr int DIALOG_INFO = 0;
  static constexpr int DIALOG_WARNING = 1;
  static constexpr int DIALOG_ERROR = 2;
  static constexpr int DIALOG_YESNO = 3;
  static constexpr int DIALOG_YESNOCANCEL = 4;

  static constexpr int BUTTON_OK = 1;
  static constexpr int BUTTON_CANCEL = 2;
  static constexpr int BUTTON_YES = 4;
  static constexpr int BUTTON_NO = 8;
  static constexpr int kNoAnswer = -1;

  using OnFinishMethod = std::function<void(int result)>;

  struct Button {
    String label;
    int result;
  };

  Dialog(int type, const String& title);

  // What follows a tab is a web address, which is opened when the player agrees.
  void SetText(const String& msg);
  // Null brings back the labels of the kind.
  void SetButtons(Array<String> cmds) { cmds_ = std::move(cmds); }
  // A dialog has one look, so these change nothing on screen.
  void SetFont(Ref<Font> font) { font_ = std::move(font); }
  void SetBackground(int color) { background_ = color; }
  void SetSoftLabel(int /*key*/, const String& /*label*/) {}

  int Show() { return ShowSelection(); }
  int ShowSelection() { return Open(nullptr); }
  void Show(OnFinishMethod method) { Open(std::move(method)); }

  // The form's side: the dialog whose form is open, or null.
  static Ref<Dialog> Current();
  void Start();
  void Finish();

  // The buttons of a kind, never none. `cmds` is their labels separated by commas, or null for the usual ones; labels
  // beyond the kind's answers are left out. Any other kind with labels of its own answers with the button's index.
  static List<Button> ButtonsOf(int type, const String& cmds);

 private:
  int Open(OnFinishMethod method);
  String JoinedLabels() const;
  void OpenAddressIfAgreed(int result) const;

  Ref<Font> font_;
  String title_;
  String msg_ = u"";
  Array<String> cmds_;
  int background_;
  int type_;
  String url_;
  OnFinishMethod onFinishMethod_;
};

}  // namespace velmo
