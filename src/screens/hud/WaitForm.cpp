/*
 * Each update takes one from `value1_`; starting at 3, the third update pops the form.
 */
#include "screens/hud/WaitForm.h"

namespace merrow {

Ref<WaitForm> WaitForm::CreateWait(int wait) {
  const auto form = New<WaitForm>();
  form->wait_ = wait;
  return form;
}

bool WaitForm::Update() {
  SubForm::Update();
  return value1_-- > 1 || Pop();
}

}  // namespace merrow
