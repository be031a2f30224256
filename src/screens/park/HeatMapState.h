#pragma once

#include <array>

#include "park/world/HeatMapManager.h"
#include "screens/park/GameState.h"

namespace merrow {

class SubFormEx;

// Greys the park out, and paints on each cell how many visitors turned for home there for one reason.
class HeatMapState : public GameState {
 public:
  using Mode = HeatMapManager::Mode;

  explicit HeatMapState(GameForm& form);
  ~HeatMapState() override;

  // --- For the panel, an overlay that is made with a Ref to this state and that leaves with it
  Mode GetMode() const { return mode_; }
  // The reasons that have come up this year, with their counts.
  const HeatMapManager::Totals& Elements(Mode mode) const { return elements_[Ordinal(mode)]; }
  void OnChangeIndex(int index);
  // Between today and this year.
  void OnSwitch();
  void OnClosing() { form_.ChangeState(GameForm::STATE_MAIN); }

  void OnCreated(std::optional<int> arg) override;
  void Update() override;
  void DynamicRender(Graphics& g) override;
  void Finish() override;

 protected:
  void OnInitializing() override;

 private:
  static constexpr int kNoReason = -1;

  void DrawCell(Graphics& g, const Location& cell, int count) const;

  WeakRef<SubFormEx> heatMapForm_;
  std::array<HeatMapManager::Totals, 2> elements_;
  Mode mode_ = Mode::Yearly;
  int returnReasonDataId_ = kNoReason;
};

}  // namespace merrow
