#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// A chest that opens under a turning light, in a window; or, for the closing, the chest alone.
class SubFormBuriedTreasure : public LayoutForm {
 public:
  enum class Mode { Opening, Closing };

  explicit SubFormBuriedTreasure(Mode mode = Mode::Opening) : mode_(mode) {}

 protected:
  Layout Declare() override;

  const Mode mode_;
  int rotRate6_ = 242;  // The light's angle.
};

}  // namespace merrow
