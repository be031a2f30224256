#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// A small window that says that the park is being saved, and then that it has been.
class SubFormSave : public LayoutForm {
 protected:
  enum TimeLineEventId { Page1, Page2, MAX_ID };

  static constexpr Key::ID kWindowKey = Key::ID::_0;

  Layout Declare() override;
};

}  // namespace merrow
