#include "screens/guests/GuestScreens.h"

#include "park/tables/CharaData.h"
#include "park/tables/Data.h"
#include "screens/guests/SubFormCustomerInfoSub.h"
#include "screens/guests/SubFormCustomerListSub.h"
#include "screens/guests/SubFormFanSub.h"
#include "screens/guests/SubFormHeatMapSub.h"
#include "screens/guests/SubFormHeatMapTransitionSub.h"
#include "screens/guests/SubFormNewCustomerSub.h"
#include "screens/guests/SubFormNewGuestSub.h"
#include "screens/guests/SubFormVipResultSub.h"
#include "screens/guests/SubFormVipSelectSub.h"
#include "screens/guests/SubFormVipStartSub.h"
#include "screens/guests/SubFormWishClearSub.h"
#include "screens/guests/SubFormWishInfoSub.h"

namespace merrow {

List<ScreenEntry> GuestScreens() {
  const auto visitor = [] {
    return Require(Data::Chara.FindFirst([](const CharaData& row) { return row.CanBeFan(); })).id;
  };
  return {
      {.name = u"NewCustomer", .sample = [=] { return New<SubFormNewCustomerSub>(visitor()); }},
      PlainScreen<SubFormNewGuestSub>(u"NewGuest"),
      PlainScreen<SubFormCustomerListSub>(u"CustomerList"),
      {.name = u"CustomerInfo", .sample = [=] { return New<SubFormCustomerInfoSub>(visitor()); }},
      ScreenWith<SubFormWishInfoSub, int>(u"WishInfo",
                                          [] {
                                            return New<SubFormWishInfoSub>(List<int>{0, 1, 2}, 0);
                                          }),
      PlainScreen<SubFormWishClearSub>(u"WishClear"),
      ScreenWith<SubFormFanSub, int>(u"Fan", [=] { return New<SubFormFanSub>(visitor(), /*completed=*/true); }),
      PlainScreen<SubFormVipSelectSub>(u"VipSelect"),
      ScreenWith<SubFormVipStartSub, int, int>(u"VipStart", [] { return New<SubFormVipStartSub>(0, 0); }),
      ScreenWith<SubFormVipResultSub, bool, int>(u"VipResult", [] { return New<SubFormVipResultSub>(true, 0); }),
      PlainScreen<SubFormHeatMapTransitionSub>(u"HeatMapTransition"),
      // The panel exists only with its state, which the transition starts.
      ScreenWith<SubFormHeatMapSub, Ref<HeatMapState>>(u"HeatMap", [] { return New<SubFormHeatMapTransitionSub>(); }),
  };
}

}  // namespace merrow
