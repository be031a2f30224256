#pragma once

#include "screens/staff/SubFormRecruitConfirmation.h"

namespace merrow {

// Asks whether to advertise for cast members.
class SubFormRecruitConfirmationSub : public SubFormRecruitConfirmation {
 public:
  enum class Result { Default, Yes, No };

  SubFormRecruitConfirmationSub() { result_ = Ordinal(Result::Default); }

  bool OnTouch(Key::ID key) override;
  bool OnSelectBack() override;
};

}  // namespace merrow
