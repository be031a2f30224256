#pragma once

#include "screens/online/ConnectForm.h"
#include "ui/layout/LayoutForm.h"

namespace merrow {

// What the waiting panel shows: its background, the status line with its percentage and dots, the hint heading and,
// on the debugging panel, the region that closes it. The ConnectForm that owns it keeps the status, the shared
// instance and the worker, and draws it with the origin on the panel's corner.
class ConnectFormLayout : public LayoutForm {
 protected:
  Layout Declare() override;

 private:
  static Element Status();
};

}  // namespace merrow
