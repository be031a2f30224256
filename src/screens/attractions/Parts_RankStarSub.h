#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// A panel with no elements of its own.
class Parts_RankStarSub : public LayoutForm {
 protected:
  Layout Declare() override { return Layout().Panel().SoftKeys(SOFT::NONE, SOFT::NONE); }
};

}  // namespace merrow
