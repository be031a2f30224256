/*
 * Ties the guests' screens to the names they are registered under, and gives each one a way to be
 * opened as a sample. The makers defined first serve callers that pass arguments; the list then
 * reuses them or names a class directly. Samples that need a guest search the table when their
 * lambda runs.
 */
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

// `decltype` takes each maker's type from its declaration, so the argument lists are written in
// one place only.
const decltype(GuestScreen::NewCustomer) GuestScreen::NewCustomer{u"NewCustomer", NewScreen<SubFormNewCustomerSub>};
const decltype(GuestScreen::WishInfo) GuestScreen::WishInfo{u"WishInfo", NewScreen<SubFormWishInfoSub>};
const decltype(GuestScreen::Fan) GuestScreen::Fan{u"Fan", NewScreen<SubFormFanSub>};
const decltype(GuestScreen::VipStart) GuestScreen::VipStart{u"VipStart", NewScreen<SubFormVipStartSub>};
const decltype(GuestScreen::VipResult) GuestScreen::VipResult{u"VipResult", NewScreen<SubFormVipResultSub>};
const decltype(GuestScreen::HeatMap) GuestScreen::HeatMap{u"HeatMap", NewScreen<SubFormHeatMapSub>};

List<ScreenEntry> GuestScreens() {
  using Screen = GuestScreen;
  // Yields the first row in table order that can be a fan, so the samples that use it agree on one
  // guest as long as the table is unchanged.
  const auto visitor = [] {
    return Require(Data::Chara.FindFirst([](const CharaData& row) { return row.CanBeFan(); })).id;
  };
  // `[=]` copies `visitor` into lambdas that outlive this call, where a reference would dangle.
  // WishInfo and Fan construct their forms directly because their samples pass what the makers'
  // signatures do not take, a list of ids and `completed`.
  return {
      ScreenWith(Screen::NewCustomer, [=] { return Screen::NewCustomer(visitor()); }),
      PlainScreen<SubFormNewGuestSub>(u"NewGuest"),
      PlainScreen<SubFormCustomerListSub>(u"CustomerList"),
      {.name = u"CustomerInfo", .sample = [=] { return New<SubFormCustomerInfoSub>(visitor()); }},
      ScreenWith(Screen::WishInfo, [] { return New<SubFormWishInfoSub>(List<int>{0, 1, 2}, 0); }),
      PlainScreen<SubFormWishClearSub>(u"WishClear"),
      ScreenWith(Screen::Fan, [=] { return New<SubFormFanSub>(visitor(), /*completed=*/true); }),
      PlainScreen<SubFormVipSelectSub>(u"VipSelect"),
      ScreenWith(Screen::VipStart, [] { return Screen::VipStart(0, 0); }),
      ScreenWith(Screen::VipResult, [] { return Screen::VipResult(true, 0); }),
      PlainScreen<SubFormHeatMapTransitionSub>(u"HeatMapTransition"),
      // The panel exists only with its state, which the transition starts.
      ScreenWith(Screen::HeatMap, [] { return New<SubFormHeatMapTransitionSub>(); }),
  };
}

}  // namespace merrow
