/*
 * Holds a guide page open until a count of its own updates has passed FIXED_SPAN, and only then
 * shows the soft key and accepts a press. Draw waits for the first Update.
 */
#include "screens/build/SubFormBuildGuide.h"

#include "park/state/AppData.h"

namespace merrow {

template <class Guide>
bool SubFormBuildGuide<Guide>::Update() {
  if (frameCnt_ == 0) this->apdat_.PlayJingleEx(Se::Open2);
  // The count is compared before it goes up, so counts 0 to 60 stay locked.
  isFixed_ = frameCnt_++ > FIXED_SPAN;
  this->defaultSoftId2_ = isFixed_ ? SOFT::MODORU : SOFT::NONE;
  Guide::Update();
  return true;
}

template <class Guide>
void SubFormBuildGuide<Guide>::Draw(Graphics& g) {
  if (frameCnt_ > 0) Guide::Draw(g);
}

template <class Guide>
bool SubFormBuildGuide<Guide>::OnTouch(Key::ID key) {
  if (!isFixed_ || (key != Key::ID::SOFT2 && key != Key::ID::_0)) return false;
  this->apdat_.PlaySe(Se::Cancel);
  return true;
}

template class SubFormBuildGuide<SubFormBuildGuide1>;
template class SubFormBuildGuide<SubFormBuildGuide2>;
template class SubFormBuildGuide<SubFormBuildGuide3>;

}  // namespace merrow
