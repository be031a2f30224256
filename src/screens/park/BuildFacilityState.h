#pragma once

#include "screens/park/GameState.h"

namespace merrow {

// Holds the park still, with all but the paths and small facilities faded, while the object chooser is open.
class BuildFacilityState : public GameState {
 public:
  using GameState::GameState;

  void Update() override {}
  int GetChipAlpha(const ChipData& chipData, const Location& location) override;
};

}  // namespace merrow
