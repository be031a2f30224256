#pragma once

#include "screens/title/SubFormOpen.h"
#include "ui/forms/UIFormManager.h"

namespace merrow {

// The overlay that greets each morning but the first. It goes by itself, or at a tap.
class SubFormOpenSub : public SubFormOpen, public IHostDrawnUIForm {
 public:
  SubFormOpenSub();

  bool Update() override;
  void Draw(Graphics& g) override;
  bool OnClick(CUSTOM_KEY_ID key) override;
  using SubFormOpen::OnClick;

 private:
  int framesUntilClose_ = 100;
};

}  // namespace merrow
