#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// The controls over the heat map: the chosen reason for leaving, a strip of all the reasons, two buttons and a hint.
class SubFormHeatMap : public LayoutForm {
 protected:
  Layout Declare() override;

  String name_, explain_, switchText_;
  int num_ = 0;
  List<int> sebFrames_, nums_;
  int currentIndex_ = 0;

 private:
  Element TitlePlate();
  Element Reason();
};

}  // namespace merrow
