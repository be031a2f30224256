#pragma once

#include "screens/attractions/SubFormFacilityInfoSub.h"

namespace merrow {

// The information screen of an attraction. Its setting button leads to the vehicle designs.
class SubFormAttractionInfoSub : public SubFormFacilityInfoSub<SubFormAttractionInfo> {
 public:
  SubFormAttractionInfoSub(Entries entries, int index);
  explicit SubFormAttractionInfoSub(const Ref<FormUtil::RankingEntry>& entry) : SubFormAttractionInfoSub({entry}, 0) {}

 private:
  ChipData& ChipOf(const FacilityData& facility) const override;
  TimeLineEventId TopState() const override;
  void UpdateOwnInfo() override;
  void OpenSetting() override;
};

}  // namespace merrow
