#pragma once

#include "screens/park/InformationForms.h"
#include "ui/forms/ScreenRegistry.h"

namespace merrow {

List<ScreenEntry> AttractionScreens();

// The rides' and zones' screens that code opens with arguments.
struct AttractionScreen {
  using Entries = InformationForms::Entries;

  // The cards of `entries`, from the one at `index`.
  static const ScreenMaker<Ref<MyFormBase>(Entries entries, int index)> AttractionInfo;
  static const ScreenMaker<Ref<MyFormBase>(Entries entries, int index)> ZoneInfo;
  static const ScreenMaker<Ref<MyFormBase>(int attractionId)> AttractionSetting;
  static const ScreenMaker<Ref<MyFormBase>(int attractionId)> AttractionDesign;
  static const ScreenMaker<Ref<MyFormBase>(int facilityId)> AttractionBonus;
  // Over the park, for the day on which the fee rose.
  static const ScreenMaker<Ref<SubFormEx>(int oldFee, int newFee)> EntranceFee;
};

}  // namespace merrow
