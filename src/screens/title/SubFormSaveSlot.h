#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// A window with two blank slot panels. The title uses SaveSlotSub instead.
class SubFormSaveSlot : public LayoutForm {
 public:
  void PlaySe(Key::ID key) override {}
  using LayoutForm::PlaySe;

 protected:
  Layout Declare() override;
};

class SubFormSaveSlotSub : public SubFormSaveSlot {};

}  // namespace merrow
