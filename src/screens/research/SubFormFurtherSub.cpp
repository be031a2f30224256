/*
 * Runs a pop-up that closes itself. Update counts its calls and watches isFixed_, which
 * OnTimeLineEvent sets, together with the current jingle. The banner starts its fanfare from a
 * timeline event, the item pages on their first update.
 */
#include "screens/research/SubFormFurtherSub.h"

#include "park/state/AppData.h"
#include "park/util/SoundDefine.h"

namespace merrow {

template <class Page>
bool FurtherPopup<Page>::Update() {
  const bool isOver = isFixed_ && !this->apdat_.GetJingle();
  // The old count is compared, so a span of 90 closes on the 91st update at the latest, even if
  // the jingle is still playing.
  if (isOver || frameCnt_++ >= totalSpan_) this->Close();
  return Page::Update();
}

template <class Page>
void FurtherPopup<Page>::OnTimeLineEvent(int eventId) {
  isFixed_ |= eventId == Page::Fixed;
}

void SubFormFurtherSub::OnTimeLineEvent(int eventId) {
  FurtherPopup::OnTimeLineEvent(eventId);
  if (eventId != PlayFanfare) return;
  // The music comes back, and the pop-up closes, as soon as the fanfare ends.
  constexpr int kTail = 1;
  apdat_.PlayJingleEx(SoundDefine::Further);
  apdat_.SetJingle(Ref(apdat_.GetJingle()), kTail);
}

template <class Page>
bool FurtherItemPopup<Page>::Update() {
  if (!std::exchange(isFirstUpdated_, true)) this->apdat_.PlayJingleEx(SoundDefine::FurtherSkip);
  return FurtherPopup<Page>::Update();
}

template class FurtherPopup<SubFormFurther>;
template class FurtherPopup<SubFormFurther_skip>;
template class FurtherPopup<SubFormFurther_osusume>;
template class FurtherItemPopup<SubFormFurther_skip>;
template class FurtherItemPopup<SubFormFurther_osusume>;

}  // namespace merrow
