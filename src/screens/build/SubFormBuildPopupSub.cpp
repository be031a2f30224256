/*
 * Fills in the unlock popup for one facility and keeps it open until its animation is over. The
 * first Update loads the name and picture, and Draw shows nothing before that.
 */
#include "screens/build/SubFormBuildPopupSub.h"

#include "park/state/AppData.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/FacilityData.h"
#include "ui/forms/FormUtil.h"

namespace merrow {

SubFormBuildPopupSub::SubFormBuildPopupSub(int facilityId) : facility_(Data::Facility[facilityId]) {}

void SubFormBuildPopupSub::FirstUpdate() {
  apdat_.PlayJingleEx(Jingle::Joy3);
  IsCloseBySoftKeyModoru = false;
  name_ = facility_.Name();
  // Without chip data the picture id stays at -1.
  if (const ChipData* chip = facility_.GetChipData()) thumbnailImgId_ = chip->thumbnailImgId();
}

bool SubFormBuildPopupSub::Update() {
  if (!std::exchange(isFirstUpdated_, true)) FirstUpdate();
  // A second way to unlock besides the Fixed event: either the count of updates or the time line's
  // last frame is enough.
  if (update_ >= FIXED_SPAN) isFixed_ = true;
  defaultSoftId2_ = isFixed_ ? SOFT::NEXT : SOFT::NONE;
  SubFormBuildPopup::Update();
  return true;
}

void SubFormBuildPopupSub::Draw(Graphics& g) {
  if (isFirstUpdated_) SubFormBuildPopup::Draw(g);
}

void SubFormBuildPopupSub::OnTimeLineEvent(int eventId) {
  if (eventId == PlaySparkle) apdat_.PlaySe(Se::Sparkle);
  if (eventId == Fixed) isFixed_ = true;
}

bool SubFormBuildPopupSub::OnTouch(Key::ID key) {
  if (FormUtil::ShouldExcludeKeyInput(*this, key)) return false;
  // Both the shown soft key and the flag must agree before a press counts.
  if ((key != Key::ID::BACK && key != Key::ID::SOFT2) || softId2_ != SOFT::NEXT || !isFixed_) return false;
  apdat_.PlaySe(Se::Cancel);
  return true;
}

}  // namespace merrow
