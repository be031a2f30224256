#pragma once

#include "screens/attractions/SubFormFacilityInfoSub.h"

namespace merrow {

// The information screen of a zone. Its setting button leads to a stage's shows, or to the shop that serves a
// restaurant or souvenir zone, whose popularity and upkeep it shows.
class SubFormZoneInfoSub : public SubFormFacilityInfoSub<SubFormZoneInfo> {
 public:
  SubFormZoneInfoSub(Entries entries, int index);
  explicit SubFormZoneInfoSub(const Ref<FormUtil::RankingEntry>& entry) : SubFormZoneInfoSub({entry}, 0) {}

  bool OnTouch(Key::ID key) override;
  using SubFormFacilityInfoSub::OnTouch;

 private:
  ChipData& ChipOf(const FacilityData& facility) const override;
  void UpdateOwnInfo() override;
  void OpenSetting() override;
  void ShowSettingButton(ButtonText text);

  Ref<Entity> goodsSlotEntity_;
};

}  // namespace merrow
