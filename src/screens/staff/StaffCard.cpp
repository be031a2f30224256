/*
 * Copies what the screens show of a staff row into a flat card, and builds the texts that name a
 * house.
 */
#include "screens/staff/StaffCard.h"

#include "park/components/ComponentSupport.h"
#include "park/tables/CharaData.h"
#include "park/tables/ChipData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/StaffData.h"
#include "park/util/Format.h"

namespace merrow {

StaffCard::StaffCard(const StaffData* staff) : staff(staff) {
  // A vacant house has no staff, and its card keeps the defaults of the declaration.
  if (!staff) return;
  const CharaData& chara = Require(staff->GetCharaData());
  const Color color = staff->GetTypeColor();
  name = chara.Name();
  typeName = staff->GetTypeName();
  effectName = staff->GetEffectName();
  explain = staff->GetExplain();
  charaImgId = chara.imgId;
  typeBoxColor = Rgb(ToInt(color.r), ToInt(color.g), ToInt(color.b));
  // Groups count from 1 and frames from 0, so group 1 shows frame 0. For -1 the frame is a
  // meaningless -2, but the icon is then hidden.
  pointFrame = staff->pointGroupId - 1;
  pointIconVisible = staff->pointGroupId != -1;
  range = staff->Range();
  effectValue = staff->EffectValue();
  salary = staff->Saraly();
  contractMoney = staff->ContractMoney();
}

String HouseNumber(const Entity& house) { return Require(ChipRowOf(house).GetFacilityData()).GetSerialName(&house); }

String HouseName(const Entity& house) { return Numbered(ChipRowOf(house).Name(), HouseNumber(house)); }

}  // namespace merrow
