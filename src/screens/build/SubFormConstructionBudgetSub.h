#pragma once

#include "screens/build/SubFormConstructionBudget.h"

namespace merrow {

class WorkerData;

// Signs the year's construction contract. The only way out is a confirmed plan.
class SubFormConstructionBudgetSub : public SubFormConstructionBudget {
 public:
  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  bool OnTouch(Key::ID key) override;
  bool OnSelectedScrollList(int id) override;
  void OnChangeSelectScrollList(int id) override { UpdateCursor(); }

  // Prices the plans at the chosen equipment.
  void UpdateInfo();
  void UpdateCursor();

 private:
  int FindPlan(int workers) const;
  // Moves to the nearest plan that the park can pay: fewer workers first, then lighter equipment.
  void ChooseAffordablePlan();
  void Sign(const WorkerData& plan);

  List<const WorkerData*> plans_;
  bool isUpdatedInfo_ = false;
  int dispInfo_ = -1;
};

}  // namespace merrow
