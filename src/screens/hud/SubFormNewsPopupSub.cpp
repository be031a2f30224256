/*
 * Plays the jingle on the first update and holds back dismissal until the banner has settled, by
 * the Fixed event or by the update count.
 */
#include "screens/hud/SubFormNewsPopupSub.h"

#include "park/state/AppData.h"
#include "park/util/SoundDefine.h"
#include "ui/forms/FormUtil.h"

namespace merrow {

bool SubFormNewsPopupSub::Update() {
  if (!std::exchange(isFirstUpdated_, true)) apdat_.PlayJingleEx(SoundDefine::News);
  if (update_ >= FIXED_SPAN) isFixed_ = true;
  defaultSoftId2_ = isFixed_ ? SOFT::NEXT : SOFT::NONE;
  return SubFormNewsPopup::Update();
}

bool SubFormNewsPopupSub::OnTouch(Key::ID key) {
  if (FormUtil::ShouldExcludeKeyInput(*this, key)) return false;
  // Until the banner has settled, BACK and SOFT2 go to the base class like other keys.
  const bool dismisses = (key == Key::ID::BACK || key == Key::ID::SOFT2) && softId2_ == SOFT::NEXT && isFixed_;
  if (!dismisses) return SubFormNewsPopup::OnTouch(key);
  apdat_.PlaySe(Se::Cancel);
  return true;
}

}  // namespace merrow
