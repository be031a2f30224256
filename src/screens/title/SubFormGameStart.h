#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// The window in which a new park gets its name.
class SubFormGameStart : public LayoutForm {
 public:
  // The name field over the picture of the park square: its size, and how far below the picture's top it stands,
  // centred. The picture shows only sky above it.
  static constexpr int kNameFieldWidth = 148, kNameFieldHeight = 31, kNameFieldTop = 3;

 protected:
  static constexpr Key::ID kStartKey = Key::ID::_0;
  static constexpr Key::ID kNameKey = Key::ID::_1;

  Layout Declare() override;

  String name_;

 private:
  Element NameField();
};

}  // namespace merrow
