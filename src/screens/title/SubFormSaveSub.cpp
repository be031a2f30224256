/*
 * Saves the park from Update once the window has opened, then shows the result. Success moves the
 * timeline to Page2; an exception is logged, shown in a dialog and closes the form.
 */
#include "screens/title/SubFormSaveSub.h"

#include "framework/base/Log.h"
#include "park/state/AppData.h"
#include "screens/hud/SubFormDialogSub.h"
#include "screens/staff/SubFormStaffEffectSub.h"
#include "ui/forms/UIFormManager.h"

namespace merrow {

SubFormSaveSub::SubFormSaveSub() { UIFormManager::RemoveAllForms<SubFormStaffEffectSub>(); }

bool SubFormSaveSub::Update() {
  // Waiting for kWindowOpen lets the window open before the save begins, and leaving Page1 keeps
  // it from being repeated.
  if (loopCounterEx_ >= kWindowOpen && IsOnTimeLineFrame(Page1)) Save();
  return SubFormSave::Update();
}

void SubFormSaveSub::Save() {
  try {
    apdat_.SaveGame(/*automatic=*/false, /*immediate=*/true);
    // Reached when SaveGame has not thrown, so the success message never follows a reported
    // failure.
    GotoTimeLineFrame(Page2);
  } catch (const std::exception& error) {
    Log::Error(error);
    SubFormDialogSub::Show(SubFormDialogSub::SaveFailureText(error), nullptr, /*blur=*/false);
    Close();
  }
}

bool SubFormSaveSub::OnTouch(Key::ID key) {
  // While Page1 shows, a touch on the window goes to the base class instead of being accepted
  // here.
  return (key == kWindowKey && IsOnTimeLineFrame(Page2)) || SubFormSave::OnTouch(key);
}

}  // namespace merrow
