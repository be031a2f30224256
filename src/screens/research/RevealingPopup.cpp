#include "screens/research/RevealingPopup.h"

#include "R/Icon.h"
#include "park/state/AppData.h"
#include "park/util/SoundDefine.h"
#include "ui/layout/Elements.h"

namespace merrow {

RevealingPopup::RevealingPopup(int messageHeight)
    : wait_([this](int height, int) { messageHeight_ = height; }, messageHeight, FormUtil::Wait::Type::Get) {}

bool RevealingPopup::Update() {
  if (!std::exchange(isFirstUpdated_, true)) {
    wait_.Start();
    FirstUpdate();
  }
  wait_.Update();
  nextVisible_ = UpdateNext();
  return LayoutForm::Update();
}

void RevealingPopup::Draw(Graphics& g) {
  if (isFirstUpdated_) LayoutForm::Draw(g);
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
  return layout::Clip().Width(206).Height(&messageHeight_).Align(TopCenter).Children({std::move(text)});
}

Element RevealingPopup::NextArrow() {
  return layout::Sprite(R::Icon::SEB_ICO16X16_NEXT)
      .Size(16, 16)
      .Align(BottomRight)
      .Offset(-3, -3)
      .StepEvery(2)
      .ShownIf(&nextVisible_);
}

}  // namespace merrow
