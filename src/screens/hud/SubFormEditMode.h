#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// A banner that names the editing mode, and a button for demolishing.
class SubFormEditMode : public LayoutForm {
 protected:
  static constexpr Key::ID kRemoveKey = Key::ID::_9;

  Layout Declare() override;

  String modeName_ = u"";
  bool removeVisible_ = true;
};

}  // namespace merrow
