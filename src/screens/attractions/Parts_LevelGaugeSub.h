#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

class ResearchData;

// The panel that shows how far a facility's research has come within its level: a pip for each research that the level
// takes, or a mark at the highest level.
class Parts_LevelGaugeSub : public LayoutForm {
 public:
  static constexpr int GAUGE_INTERVAL = 6;

  // The pips without a panel. With `isFlip` they run to the left.
  static void DrawLevelGauge(Graphics& g, const ResearchData* research, int basex, int basey, bool isFlip);
  static void DrawLevelGauge(Graphics& g, int basex, int basey, bool isFlip, int denom, int count);

  // An id of -1 shows nothing.
  void Start(int researchId, bool flip);
  bool Update() override;

 protected:
  Layout Declare() override;

 private:
  const ResearchData* research_ = nullptr;
  bool isFlip_ = false;
  bool maxVisible_ = false;
};

}  // namespace merrow
