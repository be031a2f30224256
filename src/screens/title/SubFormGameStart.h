#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// The window in which a new park gets its name.
class SubFormGameStart : public LayoutForm {
 protected:
  static constexpr Key::ID kStartKey = Key::ID::_0;
  static constexpr Key::ID kNameKey = Key::ID::_1;

  Layout Declare() override;

  String name_;

 private:
  Element NameField();
};

}  // namespace merrow
