#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// A door bursts open on the silhouette of a new guest. It leaves by itself.
class SubFormNewGuestSub : public LayoutForm {
 private:
  Layout Declare() override;
};

}  // namespace merrow
