/*
 * Fills in the banner's name and the button's visibility once, at construction, and turns a touch
 * on the button into the park's demolishing state.
 */
#include "screens/hud/SubFormEditModeSub.h"

#include "framework/data/Config.h"
#include "screens/park/GameForm.h"

namespace merrow {

// Normal matches neither case and leaves the name empty.
SubFormEditModeSub::SubFormEditModeSub(EditMode editMode) {
  if (editMode == EditMode::Course) modeName_ = LT(u"コース");
  if (editMode == EditMode::Zone) modeName_ = LT(u"ゾーン");
  removeVisible_ = !Config::IsConsole();
}

bool SubFormEditModeSub::OnTouch(Key::ID key) {
  if (key == kRemoveKey) GameForm::GetInstance().ChangeState(GameForm::STATE_DESTRUCT);
  return SubFormEditMode::OnTouch(key);
}

}  // namespace merrow
