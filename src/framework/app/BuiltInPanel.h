#pragma once

#include "framework/app/Dialog.h"
#include "framework/base/Vocabulary.h"
#include "platform/LineEditor.h"

namespace velmo {

class Graphics;

// The plain text-entry and message panels that the application draws over the finished frame, for builds that do not
// use the device's own. Worked with the pointer, or with the arrows, select and back.
class BuiltInPanel {
 public:
  enum class Mode { GUI_MODE_NONE, GUI_MODE_INPUT, GUI_MODE_DIALOG };
  static constexpr int kInputOk = 1;
  static constexpr int kInputCancel = 2;

  // Opening replaces a panel that is open.
  void OpenInput(const String& title, const String& text, const String& positive, const String& negative);
  // `type` is a kind of Dialog; `cmds` is null or the labels, separated by commas.
  void OpenMessage(int type, const String& title, const String& message, const String& cmds);
  void Close(int result);
  // The text panel is cancelled; the message panel answers with its focused button.
  void Cancel();

  bool IsOpen() const { return guiMode_ != Mode::GUI_MODE_NONE; }
  int Result() const { return guiResult_; }
  String Text() const { return String(editor_.Text()); }
  // An input method is composing, so the keys are its own.
  static bool ImeComposition();

  // True when a key closed the panel.
  bool HandleKeys();
  // Takes this frame's typing and clicks. Once a frame.
  void HandlePointerAndText();
  void SetScale(float scale) { inputScale_ = scale; }
  void Draw(Graphics& g) const;

 private:
  struct Box {
    float x, y, width, height;
  };

  void Open(Mode mode, const String& title, const String& text, int focus);
  void HandleInputKeys();
  void HandleMessageKeys();
  Box PanelBox() const;
  Box FieldBox() const;
  Box ButtonBox(int index) const;
  void DrawField(Graphics& g) const;
  void DrawMessage(Graphics& g) const;
  void DrawButtons(Graphics& g) const;
  // Centred in the box.
  void DrawText(Graphics& g, const String& text, const Box& box, int fontSize) const;

  Mode guiMode_ = Mode::GUI_MODE_NONE;
  // The focused button, or -1 for the text field.
  int guiSelect_ = 0;
  int guiResult_ = 0;
  String inputTitle_ = u"Title";
  // The edited text, or the message.
  LineEditor editor_{u"Empty"};
  List<Dialog::Button> buttons_;
  float inputScale_ = 1;
};

}  // namespace velmo
