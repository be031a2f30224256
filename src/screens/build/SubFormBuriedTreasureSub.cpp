/*
 * Runs the life of the chest screen: a jingle at the first update, a turning light, and on
 * dismissal a second instance that closes itself at its own first update.
 */
#include "screens/build/SubFormBuriedTreasureSub.h"

#include "park/state/AppData.h"
#include "ui/forms/FormManager.h"
#include "ui/layout/Elements.h"

namespace merrow {

SubFormBuriedTreasureSub::SubFormBuriedTreasureSub(Mode mode)
    : SubFormBuriedTreasure(mode), prevTopForm_(formMan_.GetCurrentForm()) {}

void SubFormBuriedTreasureSub::FirstUpdate() {
  IsCloseBySoftKeyModoru = false;
  if (mode_ == Mode::Opening) {
    apdat_.PlayJingleEx(Se::TreasureChest);
  } else {
    Close();
  }
}

bool SubFormBuriedTreasureSub::Update() {
  // The flag is set before the call and its old value tested, so FirstUpdate runs once per
  // instance.
  if (!std::exchange(isFirstUpdated_, true)) FirstUpdate();
  rotRate6_ = (rotRate6_ + 1) % 360;
  SubFormBuriedTreasure::Update();
  return true;
}

bool SubFormBuriedTreasureSub::OnTouch(Key::ID key) {
  // A closing instance ignores keys, so it can't push yet another one.
  if (mode_ == Mode::Closing || key != Key::ID::SOFT2 || softId2_ != SOFT::MODORU) return false;
  formMan_.Push(prevTopForm_.Lock(), New<SubFormBuriedTreasureSub>(Mode::Closing));
  apdat_.PlaySe(Se::Click);
  return true;
}

}  // namespace merrow
