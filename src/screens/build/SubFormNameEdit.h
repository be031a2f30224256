#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// An attraction's picture over a button that holds its name.
class SubFormNameEdit : public LayoutForm {
 protected:
  static constexpr Key::ID kDecideKey = Key::ID::_0, kNameKey = Key::ID::_1;

  Layout Declare() override;

  String name_;
  int imageId_ = -1;
};

}  // namespace merrow
