#pragma once

#include <array>

#include "ui/layout/LayoutForm.h"

namespace merrow {

// A window for one facility, with a button to build it and one to research it.
class SubFormBuildSelect : public LayoutForm {
 protected:
  enum TimeLineEventId { NORMAL, NOCOST, MAX_ID };
  enum ButtonIndex { kBuild, kResearch };
  static constexpr Key::ID kBuildKey = Key::ID::_0, kResearchKey = Key::ID::_1;

  Layout Declare() override;

  String name_ = u"";
  int windowOffsetY_ = 0;
  std::array<bool, 2> isActives_{};
  std::array<String, 2> buttonTexts_;
  String buildCost_;
  int costColor_ = kWhite;
  bool lockVisible_ = false;
  bool levelVisible_ = false;
  int level_ = 0;
  int textY_ = 0;  // Of the research button's caption, from its middle.
  bool researchInfoVisible_ = false;
  String levelupText_;

 private:
  Element Plate(ButtonIndex index, Key::ID key);
};

}  // namespace merrow
