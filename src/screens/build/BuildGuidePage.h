#pragma once

#include "framework/data/Point.h"
#include "ui/layout/LayoutForm.h"

namespace merrow {

// What the pages of advice for new builders share: an illustration above a line of advice.
class BuildGuidePage : public LayoutForm {
 protected:
  static Layout Page(const Element& illustration, const String& advice);
};

// Extending a course.
class SubFormBuildGuide1 : public BuildGuidePage {
 protected:
  Layout Declare() override;
};

// Raising a course.
class SubFormBuildGuide2 : public BuildGuidePage {
 protected:
  Layout Declare() override;
};

// Furnishing a path.
class SubFormBuildGuide3 : public BuildGuidePage {
 public:
  // Where the word Place stands in the marked picture, on the button that the picture gives it: on the lawn right of
  // the windmill, clear of its door and of the flowers round its foot.
  static constexpr Point kPlaceWord{150, 60};

 protected:
  Layout Declare() override;
};

}  // namespace merrow
