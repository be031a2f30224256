#pragma once

#include "ui/forms/SubForm.h"

namespace merrow {

// A talk window without a layout, whose touch region is the whole screen.
class TalkForm : public SubForm {
 public:
  TalkForm() : SubForm(TYPE_TALK) {}

  void Draw(Graphics& g) override;
};

}  // namespace merrow
