/*
 * Turns the keys into a result for the form that pushed it; RecruitForm takes everything but Yes
 * as a refusal.
 */
#include "screens/staff/SubFormRecruitConfirmationSub.h"

#include "park/state/AppData.h"
#include "screens/staff/StaffElements.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace staff;

bool SubFormRecruitConfirmationSub::OnTouch(Key::ID key) {
  // Other keys leave the question open and the result at Default.
  if (key != Key::ID::_0) return false;
  apdat_.PlaySe(Se::Chord);
  result_ = Ordinal(Result::Yes);
  return true;
}

bool SubFormRecruitConfirmationSub::OnSelectBack() {
  result_ = Ordinal(Result::No);
  return true;
}

}  // namespace merrow
