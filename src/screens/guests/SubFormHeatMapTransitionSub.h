#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// An unseen screen of one update, by which a menu entry turns the park into its heat map.
class SubFormHeatMapTransitionSub : public LayoutForm {
 public:
  bool Update() override;

 private:
  Layout Declare() override { return Layout().SoftKeys(SOFT::NONE, SOFT::NONE); }
};

}  // namespace merrow
