#include "screens/online/KeyboardForm.h"

#include "framework/app/Canvas.h"
#include "park/online/InputPanel.h"
#include "park/state/AppData.h"

namespace merrow {
namespace {

constexpr int kInputMode = 2;  // Keeps the end mark, and does not trim.

}  // namespace

Ref<KeyboardForm> KeyboardForm::MakeKeyboardForm(int inputID, const String& title, const String& text,
                                                 int maxLength) {
  const Ref<KeyboardForm> form = New<KeyboardForm>();
  form->inputID_ = inputID;
  form->title_ = title;
  form->text_ = text;
  form->maxLength_ = maxLength;
  return form;
}

bool KeyboardForm::Init() {
  MyFormBase::Init();
  frame_ = 0;
  SetSoftLabel(AppData::SOFT_NONE, AppData::SOFT_NONE);
  return true;
}

bool KeyboardForm::Update() {
  MyFormBase::Update();
  frame_ = NextCount(frame_);
  if (std::exchange(asked_, true)) return true;
  // The panel draws itself in the window; the form waits for its answer.
  const Ref<InputPanel> panel = New<InputPanel>(title_, text_, maxLength_, kInputMode, nullptr);
  panel->Show(canvas_, [self = WeakRef(this)](const String& entry) {
    if (const Ref<KeyboardForm> form = self.Lock()) form->OnEntered(entry);
  });
  return true;
}

void KeyboardForm::OnEntered(const String& entry) {
  isChange_ = !entry.IsNull();
  resultText_ = isChange_ ? entry : text_;
  Pop();
}

}  // namespace merrow
