/*
 * Copies the item's and the shop's details into the layout's fields when it is built, and turns
 * key _0 into the result Yes.
 */
#include "screens/shops/SubFormItemConfirmationSub.h"

#include "park/state/AppData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/GoodsData.h"
#include "park/util/SoundDefine.h"
#include "ui/layout/Elements.h"

namespace merrow {

SubFormItemConfirmationSub::SubFormItemConfirmationSub(const FacilityData& facility, const GoodsData& goods) {
  goodsName_ = goods.name;
  explain_ = goods.explain;
  facilityName_ = facility.Name();
  iconImgId_ = goods.iconImgId;
  stock_ = goods.Stock();
}

// Other keys go to the base and leave result_ alone here.
bool SubFormItemConfirmationSub::OnTouch(Key::ID key) {
  if (key != Key::ID::_0) return SubFormItemConfirmation::OnTouch(key);
  apdat_.PlaySe(SoundDefine::ConfirmationOk);
  result_ = Ordinal(Result::Yes);
  return true;
}

}  // namespace merrow
