/*
 * Takes the year and season from the game's state once, when the form is made, and closes the card
 * after a countdown or a tap.
 */
#include "screens/title/SubFormOpenSub.h"

#include "park/state/AppData.h"
#include "screens/title/ParkInView.h"

namespace merrow {

SubFormOpenSub::SubFormOpenSub() {
  year_ = apdat_.GetYear();
  season_ = apdat_.GetSeason();
  shouldResetImageAnimations = false;
}

bool SubFormOpenSub::Update() {
  // The old value is tested, so a count of 100 lets 100 updates pass and closes on the 101st.
  if (framesUntilClose_-- < 1) Close();
  return SubFormOpen::Update();
}

void SubFormOpenSub::Draw(Graphics& g) {
  // Hiding the card does not stop its countdown, which runs in Update.
  if (IsParkInView()) SubFormOpen::Draw(g);
}

bool SubFormOpenSub::OnClick(CUSTOM_KEY_ID key) {
  if (key == CUSTOM_KEY_ID::PARK_OPEN_WINDOW) {
    apdat_.PlaySe(Se::Cancel);
    Close();
  }
  return SubFormOpen::OnClick(key);
}

}  // namespace merrow
