#pragma once

#include <array>

#include "screens/staff/StaffCard.h"
#include "ui/layout/LayoutForm.h"

namespace merrow {

// Two staff houses side by side, with who lives in each.
class SubFormStaffChange : public LayoutForm {
 protected:
  static constexpr Key::ID kChangeKey = Key::ID::_0;
  static constexpr Key::ID kCancelKey = Key::ID::_1;

  Layout Declare() override;

  std::array<String, 2> houseNames_;
  std::array<StaffCard, 2> cards_{StaffCard(), StaffCard()};

 private:
  Element Column(int side);
};

}  // namespace merrow
