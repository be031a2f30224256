#pragma once

#include "screens/company/SubFormDayByDay.h"

namespace merrow {

// The overlay that greets a new season. A tap ends it early.
class SubFormDayByDaySub : public SubFormDayByDay {
 public:
  explicit SubFormDayByDaySub(int season) : season_(season) {}

  bool OnTouch(Key::ID key) override;

 protected:
  void Construct() override;

 private:
  int season_;
};

}  // namespace merrow
