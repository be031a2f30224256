/*
 * Fills the layout's fields for one facility and bonus, and runs the dialog from question to
 * close. Deciding records the result and starts the animation; the jingle's event then lets the
 * player leave.
 */
#include "screens/attractions/SubFormAttractionBonusConfirmationSub.h"

#include "park/rules/FacilityBonus.h"
#include "park/state/AppData.h"
#include "park/tables/DialogData.h"
#include "park/util/SoundDefine.h"
#include "ui/forms/FormUtil.h"

namespace merrow {

SubFormAttractionBonusConfirmationSub::SubFormAttractionBonusConfirmationSub(const FacilityData& facility,
                                                                             FacilityBonusFlags flag) {
  facilityName_ = facility.Name();
  thumbnailImgId_ = facility.thumbnailImgId;
  // The id serves twice, as the icon's frame and as the index of the bonus text.
  iconFrame_ = FacilityBonus::FlagToId(flag);
  explain_ = DialogData::Get(DialogData::AttractionBonusNames, iconFrame_);
}

bool SubFormAttractionBonusConfirmationSub::OnTouch(Key::ID key) {
  if (FormUtil::ShouldExcludeKeyInput(*this, key)) return false;
  if (key == kDecideKey) Decide();
  // Returning true closes the form. Until canExit_ is set, SELECT and BACK go to the base class
  // instead.
  if (key == kCloseKey || (canExit_ && (key == Key::ID::SELECT || key == Key::ID::BACK))) return true;
  return SubFormAttractionBonusConfirmation::OnTouch(key);
}

void SubFormAttractionBonusConfirmationSub::Decide() {
  apdat_.PlaySe(SoundDefine::ConfirmationOk);
  // Set before the animation starts, so the answer stands however the form is closed afterwards.
  result_ = Ordinal(Result::Yes);
  GotoTimeLineFrame(Anim, /*isPlay=*/true);
  keyFocus_->isVisible_ = false;
}

void SubFormAttractionBonusConfirmationSub::PlaySe(Key::ID key) {
  if (key == Key::ID::BACK || key == kCloseKey) apdat_.PlaySe(SoundDefine::CloseSubForm);
}

void SubFormAttractionBonusConfirmationSub::OnTimeLineEvent(int eventId) {
  if (eventId != PlayJingle) return;
  // This comes at frame 29, so SELECT or BACK can cut the rest of the animation short.
  canExit_ = true;
  apdat_.PlayJingle(SoundDefine::AttractionBonus);
}

}  // namespace merrow
