#pragma once

#include "screens/company/SubFormDayByDay.h"

namespace merrow {

// The overlay that greets a new season. A tap ends it early. It stands still under the windows that the morning opens
// and shows only while the park screen is on top, so that none of them is drawn over its patterns and its banner.
class SubFormDayByDaySub : public SubFormDayByDay {
 public:
  explicit SubFormDayByDaySub(int season) : season_(season) {}

  void Draw(Graphics& g) override;
  bool OnTouch(Key::ID key) override;

 protected:
  void Construct() override;

 private:
  int season_;
};

}  // namespace merrow
