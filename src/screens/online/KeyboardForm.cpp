/*
 * Shows a text input panel on the first update and turns its answer into the form's result.
 * OnEntered stores the answer and pops the form; Finish closes a panel that has not answered yet,
 * with `answered_` and `finishing_` keeping the two paths apart.
 */
#include "screens/online/KeyboardForm.h"

#include "framework/app/Canvas.h"
#include "framework/services/WindowPanels.h"
#include "framework/text/FepPanel.h"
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
  panel_ = New<InputPanel>(title_, text_, maxLength_, kInputMode, nullptr);
  // Held weakly, so the panel's callback does nothing once the form is gone.
  panel_->Show(canvas_, [self = WeakRef(this)](const String& entry) {
    if (const Ref<KeyboardForm> form = self.Lock()) form->OnEntered(entry);
  });
  return true;
}

void KeyboardForm::OnEntered(const String& entry) {
  answered_ = true;
  isChange_ = !entry.IsNull();
  // Only a null entry is a cancel; an empty one counts as confirmed.
  resultText_ = isChange_ ? entry : text_;
  // An answer that arrives while Finish closes the panel must not pop a form that is already
  // going.
  if (!finishing_) Pop();
}

bool KeyboardForm::Finish() {
  finishing_ = true;
  if (panel_ && !answered_) {
    WindowPanels::GetInstance().CloseAll();
    if (FepPanel::Current() == panel_) panel_->Update();
  }
  panel_ = nullptr;
  return MyFormBase::Finish();
}

}  // namespace merrow
