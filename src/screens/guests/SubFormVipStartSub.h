#pragma once

#include "screens/guests/SubFormVipStart.h"

namespace merrow {

class AttractionData;
class VipData;

// Confirms an invitation. The first page can be backed out of; every way out of the second books the visit.
class SubFormVipStartSub : public SubFormVipStart {
 public:
  enum class Result { Default = -1, Start };

  SubFormVipStartSub(int vipDataId, int attractionDataId);

  using SubFormVipStart::OnTouch;
  bool OnTouch(Key::ID key) override;
  void OnTimeLineEvent(int eventId) override { ResetKeyFocus(); }

 private:
  void FirstUpdate() override;

  const VipData& vipData_;
  const AttractionData& attractionData_;
};

}  // namespace merrow
