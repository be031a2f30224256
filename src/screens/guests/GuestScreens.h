#pragma once

#include "ui/forms/ScreenRegistry.h"

namespace merrow {

class HeatMapState;
class SubFormEx;

// Guests, VIPs and wishes.
List<ScreenEntry> GuestScreens();

// The guests' screens that code opens with arguments.
struct GuestScreen {
  // -1 for all the guests who were requested.
  static const ScreenMaker<Ref<MyFormBase>(int charaId)> NewCustomer;
  // The wish just granted.
  static const ScreenMaker<Ref<MyFormBase>(int wishId)> WishInfo;
  static const ScreenMaker<Ref<MyFormBase>(int charaId)> Fan;
  static const ScreenMaker<Ref<MyFormBase>(int vipId, int attractionId)> VipStart;
  static const ScreenMaker<Ref<MyFormBase>(bool success, int vipId)> VipResult;
  // The panel over the park, which exists only with its state.
  static const ScreenMaker<Ref<SubFormEx>(Ref<HeatMapState> state)> HeatMap;
};

}  // namespace merrow
