#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// A short scene in which a researcher paces to and fro until an idea strikes. It closes by itself.
class SubFormNewAttraction : public LayoutForm {
 protected:
  Layout Declare() override;
};

}  // namespace merrow
