#pragma once

#include "screens/guests/SubFormHeatMap.h"
#include "screens/park/HeatMapState.h"
#include "ui/forms/UIFormManager.h"

namespace merrow {

// The heat-map state's overlay. It tells the state what the player chooses, and leaves when the state removes it.
class SubFormHeatMapSub : public SubFormHeatMap, public ITouchableUIForm, public IHostDrawnUIForm {
 public:
  explicit SubFormHeatMapSub(Ref<HeatMapState> state);

  void OnChangeSelectScrollList(int id) override;
  bool OnSelectedScrollList(int id) override { return false; }
  using SubFormHeatMap::OnTouch;
  bool OnTouch(Key::ID key) override;

 private:
  // Takes the counts of the state's period. Both periods list the same reasons, so the choice stays.
  void OnChangeMode();
  void ShowChosenReason();

  Ref<HeatMapState> state_;
  HeatMapManager::Totals currentElements_;
};

}  // namespace merrow
