#pragma once

#include "screens/park/BuildState.h"

namespace merrow {

// Picks up an attraction, a course or a zone, and puts it down somewhere else with all that belongs to it.
class ReplaceState : public BuildState {
 public:
  using BuildState::BuildState;

  // The argument is the structure's chip row. The cursor still stands where the player pointed at it.
  void OnCreated(std::optional<int> arg) override;

 protected:
  bool IsBackRequested() override;
  bool IsConfirmPressed() override;
  String GetExplain() const override;
  void OnBuild() override;
  void DrawSelectionFrames(Graphics& g) const override;
};

}  // namespace merrow
