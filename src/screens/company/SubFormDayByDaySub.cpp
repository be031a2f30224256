#include "screens/company/SubFormDayByDaySub.h"

namespace merrow {

void SubFormDayByDaySub::Construct() {
  SubFormDayByDay::Construct();
  GotoTimeLineFrame(season_);
}

bool SubFormDayByDaySub::OnTouch(Key::ID key) {
  if (key == kDismissKey) GotoTimeLineFrame(END);
  return false;
}

}  // namespace merrow
