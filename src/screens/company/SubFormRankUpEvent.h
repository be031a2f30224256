#pragma once

#include "ui/forms/OnDrawData.h"
#include "ui/layout/LayoutForm.h"

namespace merrow {

// A stage on which a new star drops into its place, above a typed message.
class SubFormRankUpEvent : public LayoutForm {
 public:
  enum TimeLineEventId { Fixed };

 protected:
  static constexpr int kStarInterval = 15;

  Layout Declare() override;
  virtual void OnDrawMascots(const OnDrawData& at) {}

  String title_, message_;
  int stars_ = 0;  // Those earned before.
  int starX_ = 0;
  bool rankupVisible_ = true;  // Otherwise mascots take the place of the new star and the lettering.

 private:
  Element Stage();
  Element StarPlate();
};

}  // namespace merrow
