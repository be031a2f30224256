/*
 * Lets the player change an attraction's design, by steps or through the strip that it opens. Both
 * ways write to the attraction itself, and Update notices that VehicleIndex differs from
 * dispIndex_ and refreshes the texts. The screen thus needs no message from the strip.
 */
#include "screens/attractions/SubFormAttractionSettingSub.h"

#include "park/rules/VehicleDesigns.h"
#include "park/state/AppData.h"
#include "park/tables/AttractionData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/VehicleData.h"
#include "park/util/SoundDefine.h"
#include "screens/attractions/SubFormAttractionDesignSub.h"
#include "screens/attractions/VehiclePicture.h"

namespace merrow {

SubFormAttractionSettingSub::SubFormAttractionSettingSub(int attractionId)
    : attraction_(Data::Attraction[attractionId]) {}

bool SubFormAttractionSettingSub::Init() {
  // The values are the indexes of the two footer texts.
  enum Footer { kHasChoice, kNoChoice };
  AppData::DeleteNew(Data::Vehicle);
  const FacilityData& facility = Require(attraction_.GetFacilityData());
  name_ = facility.Name();
  popularity_ = facility.Popularity;
  thumbImgId_ = facility.thumbnailImgId;
  // UpdateInfo counts within indexes_, so the designs are gathered first.
  indexes_ = FoundDesigns(attraction_);
  designArrowsVisible_ = indexes_.Count() > 1;
  footerText_ = DialogData::Get(DialogData::AttractionSetting, designArrowsVisible_ ? kHasChoice : kNoChoice);
  UpdateInfo();
  return SubFormAttractionSetting::Init();
}

void SubFormAttractionSettingSub::UpdateInfo() {
  dispIndex_ = attraction_.VehicleIndex;
  // Positions are shown from 1: with indexes_ {2, 5, 7} and design 5 the text reads 2/3. A current
  // design that is not in the list gives 0/3.
  designText_ = Replace(Replace(LT(u"デザイン<br>{0}/{1}"), u"{0}", Concat(indexes_.IndexOf(dispIndex_) + 1)), u"{1}",
                        Concat(indexes_.Count()));
  const VehicleData* vehicle = attraction_.CurrentVehicleData();
  // Without a current vehicle the thumbnail is shown and the design row is hidden.
  vehicleVisible_ = vehicle != nullptr;
  vehicleName_ = vehicle ? vehicle->name : u"";
  isNew_ = vehicle && vehicle->isNew();
}

bool SubFormAttractionSettingSub::Update() {
  if (attraction_.VehicleIndex != dispIndex_) UpdateInfo();
  SubFormAttractionSetting::Update();
  return true;
}

bool SubFormAttractionSettingSub::OnTouch(Key::ID key) {
  if (key == kOkKey) return true;
  if (key == kPreviousKey) StepDesign(-1);
  if (key == kNextKey) StepDesign(1);
  if (key == kChooserKey && indexes_.Count() > 1) Push(New<SubFormAttractionDesignSub>(attraction_.id));
  return SubFormAttractionSetting::OnTouch(key);
}

void SubFormAttractionSettingSub::StepDesign(int step) {
  const int count = indexes_.Count();
  // Also keeps the remainder below from dividing by zero.
  if (count == 0) return;
  // A lone design is still chosen, but silently. Adding the count twice keeps the sum from going
  // negative: with one design, none of them current, a step back gives -1 - 1 + 2 = 0. With three,
  // a step back from the first gives (0 - 1 + 6) % 3 = 2, the last.
  if (count > 1) apdat_.PlaySe(SoundDefine::SettingChange);
  // From a design that is not among those found, a step back passes the start by two.
  ChooseDesign(attraction_, indexes_[(indexes_.IndexOf(attraction_.VehicleIndex) + step + 2 * count) % count]);
}

void SubFormAttractionSettingSub::OnDrawVehicle(const OnDrawData& at) {
  // The vehicle can be required here because the element is shown while vehicleVisible_ holds,
  // which UpdateInfo sets from the same lookup.
  DrawVehicle(at.g, at.x, at.y + attraction_.vehicleSettingOffsetY, Require(attraction_.CurrentVehicleData()),
              at.flipMode);
}

}  // namespace merrow
