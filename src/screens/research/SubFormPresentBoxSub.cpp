/*
 * Plays the sound on the first update and holds back drawing until then, so that the picture isn't
 * shown ahead of it.
 */
#include "screens/research/SubFormPresentBoxSub.h"

#include "park/state/AppData.h"
#include "park/util/SoundDefine.h"
#include "ui/layout/Elements.h"

namespace merrow {

bool SubFormPresentBoxSub::Update() {
  if (!std::exchange(isFirstUpdated_, true)) apdat_.PlaySe(SoundDefine::PresentBox);
  return SubFormPresentBox::Update();
}

void SubFormPresentBoxSub::Draw(Graphics& g) {
  if (isFirstUpdated_) SubFormPresentBox::Draw(g);
}

}  // namespace merrow
