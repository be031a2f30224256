#pragma once

#include "screens/build/BuildGuidePage.h"

namespace merrow {

// A page of advice for new builders. It cannot be dismissed for its first two seconds.
template <class Guide>
class SubFormBuildGuide : public Guide {
 public:
  static constexpr int FIXED_SPAN = 60;

  bool Update() override;
  void Draw(Graphics& g) override;
  bool OnTouch(Key::ID key) override;

 private:
  int frameCnt_ = 0;
  bool isFixed_ = false;
};

extern template class SubFormBuildGuide<SubFormBuildGuide1>;
extern template class SubFormBuildGuide<SubFormBuildGuide2>;
extern template class SubFormBuildGuide<SubFormBuildGuide3>;

class SubFormBuildGuide1Sub : public SubFormBuildGuide<SubFormBuildGuide1> {};
class SubFormBuildGuide2Sub : public SubFormBuildGuide<SubFormBuildGuide2> {};
class SubFormBuildGuide3Sub : public SubFormBuildGuide<SubFormBuildGuide3> {};

}  // namespace merrow
