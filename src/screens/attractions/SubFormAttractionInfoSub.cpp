/*
 * Supplies the attraction's part of the shared facility information screen. The base class works
 * with facilities, and ChipOf leads from one to the chip whose price, popularity and vehicles are
 * shown here.
 */
#include "screens/attractions/SubFormAttractionInfoSub.h"

#include "park/state/AppData.h"
#include "park/tables/AttractionData.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/tables/FacilityData.h"
#include "park/util/SoundDefine.h"
#include "screens/attractions/SubFormAttractionSettingSub.h"

namespace merrow {

SubFormAttractionInfoSub::SubFormAttractionInfoSub(Entries entries, int index)
    : SubFormFacilityInfoSub(u"AttractionInfo", u"ｱﾄﾗｸｼｮﾝの名前", std::move(entries), index) {}

ChipData& SubFormAttractionInfoSub::ChipOf(const FacilityData& facility) const {
  // Goes by way of the attraction back to a facility, so the chip is that of the facility the
  // attraction names, even if another facility was passed in.
  return Data::Chip[Data::Facility[Data::Attraction[facility.attractionId].facilityId].chipDataId];
}

SubFormFacilityInfo::TimeLineEventId SubFormAttractionInfoSub::TopState() const {
  // An existing attraction with a popularity of 0 counts as closed; the base class settles the
  // other cases.
  return exist_ && CurrentChip().Popularity() == 0 ? Closed : SubFormFacilityInfoSub::TopState();
}

void SubFormAttractionInfoSub::UpdateOwnInfo() {
  const ChipData& chip = CurrentChip();
  const AttractionData* attraction = chip.GetAttractionData();
  name_ = chip.Name();
  ticketFee_ = chip.ApplyPriceUp(chip.CalcPrice());
  // A chip without attraction data shows a height of 0.
  maxHeight_ = attraction ? attraction->MaxHeight() : 0;
  // With a single vehicle there is nothing to set, so the flag needs at least two.
  settingButton_ = {DialogData::Get(DialogData::ButtonAttractionInfo), exist_ && chip.VehicleNum() > 1};
}

void SubFormAttractionInfoSub::OpenSetting() {
  apdat_.PlaySe(SoundDefine::ClickAndOpen);
  Push(New<SubFormAttractionSettingSub>(CurrentChip().AttractionId()));
}

}  // namespace merrow
