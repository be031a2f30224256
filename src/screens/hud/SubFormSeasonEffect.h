#pragma once

#include "framework/graphics/RowCopy.h"
#include "ui/forms/OnDrawData.h"
#include "ui/layout/LayoutForm.h"

namespace merrow {

// The light and the weather over the park. The first four states are the seasons, by their numbers.
class SubFormSeasonEffect : public LayoutForm {
 public:
  enum TimeLineEventId { SPRING, SUMMER, AUTUMN, WINTER, RAIN, NIGHT, MAX_ID };

 protected:
  Layout Declare() override;

 private:
  void DrawDusk(const OnDrawData& screen);

  RowCopy veil_;
};

}  // namespace merrow
