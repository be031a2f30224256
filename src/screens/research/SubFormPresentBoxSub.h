#pragma once

#include "screens/research/SubFormPresentBox.h"

namespace merrow {

// A second's flourish in which a present drops in and opens. It gives nothing, and closes itself.
class SubFormPresentBoxSub : public SubFormPresentBox {
 public:
  bool Update() override;
  void Draw(Graphics& g) override;

 private:
  bool isFirstUpdated_ = false;
};

}  // namespace merrow
