/*
 * Uses season_ directly as a timeline event id, so it must lie between SPRING and WINTER, 0 to 3;
 * END serves to skip.
 */
#include "screens/company/SubFormDayByDaySub.h"

#include "screens/park/GameForm.h"

namespace merrow {

void SubFormDayByDaySub::Construct() {
  SubFormDayByDay::Construct();
  GotoTimeLineFrame(season_);
}

void SubFormDayByDaySub::Draw(Graphics& g) {
  const GameForm* park = GameForm::TryGetInstance();
  if (!park || park->IsTopForm()) SubFormDayByDay::Draw(g);
}

bool SubFormDayByDaySub::OnTouch(Key::ID key) {
  if (key == kDismissKey) GotoTimeLineFrame(END);
  return false;
}

}  // namespace merrow
