/*
 * Starts the jingle on the first update, holds back drawing until then, and stops the jingle when
 * the scene finishes.
 */
#include "screens/attractions/SubFormNewAttractionSub.h"

#include "park/state/AppData.h"
#include "park/util/SoundDefine.h"

namespace merrow {

bool SubFormNewAttractionSub::Update() {
  // The flag is set as it is read, so the jingle starts once.
  if (!std::exchange(isFirstUpdated_, true)) apdat_.PlayJingle(SoundDefine::NewAttraction);
  SubFormNewAttraction::Update();
  return true;
}

void SubFormNewAttractionSub::Draw(Graphics& g) {
  if (isFirstUpdated_) SubFormNewAttraction::Draw(g);
}

void SubFormNewAttractionSub::OnFinish() { apdat_.StopJingle(); }

}  // namespace merrow
