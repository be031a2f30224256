#pragma once

#include "park/util/Sounds.h"
#include "screens/guests/SubFormVipResult.h"

namespace merrow {

class VipData;

// Tells how a VIP's visit went; the rewards come from the VIP's scripts. One touch skips the wait, the next closes.
class SubFormVipResultSub : public SubFormVipResult {
 public:
  // In updates: touches are ignored for the first span, and close the screen after the second.
  static constexpr int DISABLE_SPAN = 30, FIXED_SPAN = 120;

  SubFormVipResultSub(bool isSucceeded, int vipDataId);

  using SubFormVipResult::OnTouch;
  bool OnTouch(Key::ID key) override;
  void OnFinish() override;

 private:
  void FirstUpdate() override;
  void Advance() override;

  const VipData& vipData_;
  int prevBgmId_ = Bgm::None;
  int frameCnt_ = 0;
};

}  // namespace merrow
