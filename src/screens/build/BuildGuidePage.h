#pragma once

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
 protected:
  Layout Declare() override;
};

}  // namespace merrow
