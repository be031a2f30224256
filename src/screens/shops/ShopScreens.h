#pragma once

#include "screens/park/InformationForms.h"
#include "ui/forms/ScreenRegistry.h"

namespace merrow {

List<ScreenEntry> ShopScreens();

// The shops' and objects' screens that code opens with arguments.
struct ShopScreen {
  using Entries = InformationForms::Entries;

  // The cards of `entries`, from the one at `index`.
  static const ScreenMaker<Ref<MyFormBase>(Entries entries, int index)> ObjInfo;
  // The menu of one zone's shop.
  static const ScreenMaker<Ref<MyFormBase>(Ref<FormUtil::RankingEntry> entry)> MenuSetting;
  static const ScreenMaker<Ref<MyFormBase>(int goodsId)> Purchase;
  static const ScreenMaker<Ref<MyFormBase>(std::function<void(bool yes)> onAnswer)> RecommendConfirmation;
};

}  // namespace merrow
