#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// A second's flourish in which a present drops in and opens. It gives nothing, and closes itself.
class SubFormPresentBoxSub : public LayoutForm {
 public:
  bool Update() override;
  void Draw(Graphics& g) override;

 private:
  Layout Declare() override;

  bool isFirstUpdated_ = false;
};

}  // namespace merrow
