#pragma once

#include <array>

#include "ui/layout/LayoutForm.h"

namespace merrow {

// The layout of a facility's details: its seasons, the cast's effect on its sales, and how it is used.
class Parts_BonusInfo : public LayoutForm {
 public:
  enum TimeLineEventId { CanUsed, CanNotUsed, MAX_ID };

 protected:
  Layout Declare() override;

  std::array<int, 4> seasonValues_{};  // Percent above or below the usual popularity.
  int effectNum_ = 0;
  int effectValue_ = 0;
  std::array<int, 3> useNums_{};         // Today, this year, ever.
  std::array<int, 3> recoveryValues_{};  // Photos, sickness, happiness.
  bool canUsed_ = false;
  String explain_ = u"";
  String debugText_ = u" ";

 private:
  Element Seasons();
  Element CastEffect();
  Element UseCounts();
  Element Specs();
};

}  // namespace merrow
