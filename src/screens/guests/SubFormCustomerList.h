#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// A grid of the kinds of visitors.
class SubFormCustomerList : public LayoutForm {
 protected:
  Layout Declare() override;

  List<String> names_;
  List<int> charaImgIds_;
  List<int> charaBrights_;  // 0 draws a silhouette.
  List<int> starNums_;      // Fulfilled wishes.
  List<bool> fanVisibles_, isNews_;

 private:
  Element Cell();
  Element Star(int number);
};

}  // namespace merrow
