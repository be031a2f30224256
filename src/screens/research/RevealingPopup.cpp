/*
 * Each update runs a wait that sets the height of the clip round the message, and a touch either
 * skips that wait or, once UpdateNext has allowed it, closes the pop-up.
 */
#include "screens/research/RevealingPopup.h"

#include "park/state/AppData.h"
#include "park/util/SoundDefine.h"
#include "ui/layout/Elements.h"

namespace merrow {

RevealingPopup::RevealingPopup(int messageHeight)
    : wait_([this](int height, int) { messageHeight_ = height; }, messageHeight, FormUtil::Wait::Type::Get) {}

void RevealingPopup::Advance() {
  // The exchange returns the old flag, so the wait starts in the first update only.
  if (!std::exchange(isRevealing_, true)) wait_.Start();
  wait_.Update();
  nextVisible_ = UpdateNext();
}

bool RevealingPopup::OnTouch(Key::ID key) {
  if (IsNextKey(key) && nextVisible_) {
    PlayCloseSe();
    return true;
  }
  if (IsNextKey(key)) wait_.SkipReq = true;
  return LayoutForm::OnTouch(key);
}

void RevealingPopup::PlayCloseSe() { apdat_.PlaySe(SoundDefine::CloseSubForm); }

Element RevealingPopup::Revealed(Element text) {
  return layout::Clip().Width(kSceneWidth).Height(&messageHeight_).Align(TopCenter).Children({std::move(text)});
}

}  // namespace merrow
