#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// The standard window of the construction screens, which moves clear of the top bar in landscape.
Element WorksWindow(Bound<String> title);

}  // namespace merrow
