#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

class SubFormStatusBarSub;

// The year's contract plans under a picture of the crew, with arrows that change its equipment.
class SubFormConstructionBudget : public LayoutForm {
 protected:
  static constexpr Key::ID kLowerKey = Key::ID::_9, kHigherKey = Key::ID::_8;
  static constexpr int kTopEquipment = 2;

  Layout Declare() override;

  List<String> names_;
  List<int> costs_, costImgIds_;
  int initialIndex_ = -1;
  int workerNum_ = 0;  // In the picture.
  int equipmentNo_ = 0;

 private:
  Element Plans();
  void OnDrawWorkers(Graphics& g, int basex, int basey) const;

  Ref<SubFormStatusBarSub> statusBar_;
};

}  // namespace merrow
