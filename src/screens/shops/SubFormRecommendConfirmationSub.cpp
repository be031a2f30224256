/*
 * Answers the recommend button with a sound and the callback, and leaves other keys to the base
 * class.
 */
#include "screens/shops/SubFormRecommendConfirmationSub.h"

#include "park/state/AppData.h"
#include "park/util/SoundDefine.h"
#include "ui/layout/Elements.h"

namespace merrow {

bool SubFormRecommendConfirmationSub::OnTouch(Key::ID key) {
  if (key != kRecommendKey) return SubFormRecommendConfirmation::OnTouch(key);
  apdat_.PlaySe(SoundDefine::ConfirmationOk);
  // The member is emptied before the call, so a second press, even one made during the callback,
  // finds null and calls nothing.
  if (const Callback callback = std::exchange(callback_, nullptr)) callback(true);
  return true;
}

}  // namespace merrow
