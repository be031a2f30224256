#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// A door that bursts open on the silhouette of a guest.
class SubFormNewGuest : public LayoutForm {
 protected:
  Layout Declare() override;
};

}  // namespace merrow
