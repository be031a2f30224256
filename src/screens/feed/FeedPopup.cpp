/*
 * Keeps a pop-up from being dismissed until `isFixed_` is set, either by a subclass or by the
 * update count.
 */
#include "screens/feed/FeedPopup.h"

#include "park/state/AppData.h"
#include "ui/forms/FormUtil.h"

namespace merrow {

Layout FeedPopup::Frame() {
  return Layout().SoftKeys(SOFT::NONE, SOFT::NONE).TouchAnywhere(Key::ID::SOFT2, Key::STATE::KEYPRESS);
}

void FeedPopup::Advance() {
  // The flag is only ever raised here, so an earlier fix by a subclass survives.
  isFixed_ |= update_ >= fixedSpan_;
  defaultSoftId2_ = isFixed_ ? SOFT::NEXT : SOFT::NONE;
}

bool FeedPopup::OnTouch(Key::ID key) {
  if (FormUtil::ShouldExcludeKeyInput(*this, key)) return false;
  if ((key == Key::ID::BACK || key == Key::ID::SOFT2) && softId2_ == SOFT::NEXT && isFixed_) {
    apdat_.PlaySe(Se::Cancel);
    return true;
  }
  return AnnouncementForm::OnTouch(key);
}

}  // namespace merrow
