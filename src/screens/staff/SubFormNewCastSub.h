#pragma once

#include "screens/staff/SubFormNewCast.h"
#include "ui/forms/FormUtil.h"

namespace merrow {

class CharaData;

// Introduces a new cast member or dancer: the lights come up on the figure while a message unrolls.
class SubFormNewCastSub : public SubFormNewCast {
 public:
  static constexpr int FIXED_SPAN = 120;

  explicit SubFormNewCastSub(int charaId);

  bool OnTouch(Key::ID key) override;
  void OnTimeLineEvent(int eventId) override;

 private:
  void FirstUpdate() override;
  void Advance() override;

  const CharaData& charaData_;
  FormUtil::Wait wait_;
  int frameCnt_ = 0;
};

}  // namespace merrow
