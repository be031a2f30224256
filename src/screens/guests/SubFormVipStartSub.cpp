/*
 * Fills in the card and handles its keys: the first OK turns the page, the second books the visit.
 */
#include "screens/guests/SubFormVipStartSub.h"

#include "park/state/AppData.h"
#include "park/systems/VipSystem.h"
#include "park/tables/AttractionData.h"
#include "park/tables/CharaData.h"
#include "park/tables/Data.h"
#include "park/tables/FacilityData.h"
#include "park/tables/VipData.h"
#include "park/util/SoundDefine.h"
#include "park/world/World.h"
#include "ui/forms/FormUtil.h"

namespace merrow {

SubFormVipStartSub::SubFormVipStartSub(int vipDataId, int attractionDataId)
    : vipData_(Data::Vip[vipDataId]), attractionData_(Data::Attraction[attractionDataId]) {}

void SubFormVipStartSub::FirstUpdate() {
  apdat_.PlayJingleEx(SoundDefine::VIPConfirmation);
  const CharaData& chara = Require(vipData_.GetCharaData());
  const FacilityData& facility = Require(attractionData_.GetFacilityData());
  charaImgId_ = chara.imgId;
  name_ = chara.Name();
  facilityName_ = facility.Name();
  popularity_ = facility.Popularity;
}

bool SubFormVipStartSub::OnTouch(Key::ID key) {
  if (FormUtil::ShouldExcludeKeyInput(*this, key)) return false;
  if (key == kNextKey && IsOnTimeLineFrame(Page1)) {
    GotoTimeLineFrame(Page2);
    // No return here: the key still goes on to the base class after the page has turned.
    apdat_.PlayJingleEx(SoundDefine::VIPStart);
  } else if (key == kStartKey || (key == Key::ID::BACK && IsOnTimeLineFrame(Page2))) {
    // Back books the visit on the second page; on the first it is left to the base class.
    World::Current().GetSystem<VipSystem>().Invite(vipData_, attractionData_);
    apdat_.PlaySe(SoundDefine::CloseSubForm);
    // Set after Invite and on this path alone, so Start tells that the visit was booked.
    result_ = Ordinal(Result::Start);
    return true;
  }
  return SubFormVipStart::OnTouch(key);
}

}  // namespace merrow
