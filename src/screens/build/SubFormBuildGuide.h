#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// A page of advice for new builders. It cannot be dismissed for its first two seconds.
class SubFormBuildGuide : public LayoutForm {
 public:
  static constexpr int FIXED_SPAN = 60;

  bool Update() override;
  void Draw(Graphics& g) override;
  bool OnTouch(Key::ID key) override;

 protected:
  static Layout Page(const Element& illustration, const String& advice);

 private:
  int frameCnt_ = 0;
  bool isFixed_ = false;
};

// Extending a course.
class SubFormBuildGuide1Sub : public SubFormBuildGuide {
 protected:
  Layout Declare() override;
};

// Raising a course.
class SubFormBuildGuide2Sub : public SubFormBuildGuide {
 protected:
  Layout Declare() override;
};

// Furnishing a path.
class SubFormBuildGuide3Sub : public SubFormBuildGuide {
 protected:
  Layout Declare() override;
};

}  // namespace merrow
