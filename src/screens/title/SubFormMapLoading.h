#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// A black screen with a small window that asks the player to wait.
class SubFormMapLoading : public LayoutForm {
 protected:
  Layout Declare() override;
};

}  // namespace merrow
