#pragma once

#include "screens/park/GameForm.h"

namespace merrow {

// Whether the park screen is on top and in its normal state.
inline bool IsParkInView() {
  const GameForm* park = GameForm::TryGetInstance();
  return park && park->IsTopForm() && park->CurrentState() == GameForm::STATE_MAIN;
}

}  // namespace merrow
