#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// Asks whether to advertise for cast members.
class SubFormRecruitConfirmationSub : public LayoutForm {
 public:
  enum class Result { Default, Yes, No };

  SubFormRecruitConfirmationSub() { result_ = Ordinal(Result::Default); }

  bool OnTouch(Key::ID key) override;
  bool OnSelectBack() override;

 private:
  Layout Declare() override;
};

}  // namespace merrow
