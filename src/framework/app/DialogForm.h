#pragma once

#include <atomic>

#include "framework/app/Dialog.h"
#include "framework/app/LibraryFormBase.h"
#include "framework/data/Size.h"

namespace velmo {

class TextLayout;

// The framework's own message box. It removes itself once it is answered; its opener then reads `result_`.
class DialogForm : public LibraryFormBase {
 public:
  static constexpr int kUnanswered = -99;
  static constexpr int kAutoLineSpace = -1;

  // `type` is a kind of Dialog, and `cmds` null or the labels separated by commas. The message may hold markup.
  DialogForm(int type, const String& title, const String& message, const String& cmds, bool cmdsVertical);

  static void Start(int type, const String& title, const String& message, const String& cmds);
  // No dialog form is on top.
  static bool IsEnd();
  // The answer of the form made last.
  static int GetResult() { return dialogResult_; }

  void ResizeWindow(int windowW, int windowH, int lineSpace);
  const Size& WindowSize() const { return windowSize_; }
  // Whether the screen behind is dimmed.
  void SetDrawBG(bool draw) { bgDraw_ = draw; }

  // Answers with a button, with the highlighted one, or with Dialog::kNoAnswer.
  void Decide(int select) { Answer(buttons_[select].result); }
  void Decide() { Decide(select_); }
  void Back() { Answer(Dialog::kNoAnswer); }

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  bool Finish() override;

  int result_ = kUnanswered;
  int number_ = 0;  // For the opener, to recognise its dialog by.

 private:
  void Answer(int result);
  void MoveHighlight();
  void CountErasePress();
  int LineCount() const;
  int AutoLineSpace() const;
  int HeightWithoutText() const;
  void LayOutMessage();
  void DrawButton(Graphics& g, int index, int windowX, int windowY);

  static inline std::atomic<int> dialogResult_ = kUnanswered;

  String title_;
  String message_;
  List<Dialog::Button> buttons_;
  bool cmdsVertical_;
  int buttonWidth_;
  Size windowSize_;
  Size messageSize_;
  Ref<TextLayout> textLay_;
  int frame_ = 0;
  int removeCount_ = 0;
  bool end_ = false;
  bool bgDraw_ = true;
};

}  // namespace velmo
