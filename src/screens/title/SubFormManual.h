#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// A page of text, or on the last page a picture with the game's name, under rising balloons.
class SubFormManual : public LayoutForm {
 protected:
  enum TimeLineEventId { nomal, endpage, MAX_ID };

  Layout Declare() override;

  String manualText_;
  String appliName_;

 private:
  Element About();
};

}  // namespace merrow
