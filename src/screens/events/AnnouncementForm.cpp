/*
 * Runs the common course of the news pop-ups and supplies the pieces of their layout. A derived
 * form starts its show in FirstUpdate, moves it on in Advance and changes the bound fields.
 */
#include "screens/events/AnnouncementForm.h"

#include "R/Icon.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

bool AnnouncementForm::Update() {
  // The exchange returns the old flag, so FirstUpdate runs once.
  if (!std::exchange(isFirstUpdated_, true)) FirstUpdate();
  if (!IsFinished()) Advance();
  // Asked again because Advance may have finished the form; the layout is then not updated.
  return IsFinished() || LayoutForm::Update();
}

void AnnouncementForm::Draw(Graphics& g) {
  if (isFirstUpdated_) LayoutForm::Draw(g);
}

Element AnnouncementForm::ScenePicture(ImgId picture) {
  return Picture(picture).Size(kSceneWidth, kSceneHeight).Unscaled().Align(TopCenter).OffsetY(6).Clips();
}

Element AnnouncementForm::TitledWindow() { return ScreenWindow({.title = &title_}); }

// Only the clip grows; the text keeps its full height.
Element AnnouncementForm::UnrolledMessage(int y, int height, int lineSpace) {
  return Clip()
      .Width(kSceneWidth)
      .Height(&messageHeight_)
      .Align(TopCenter)
      .OffsetY(y)
      .Children({
          Text(&message_).Size(kSceneWidth, height).LineSpace(lineSpace).TextAlign(TopCenter),
      });
}

Element AnnouncementForm::NextMark(int inset) {
  return Sprite(R::Icon::SEB_ICO16X16_NEXT)
      .Size(16, 16)
      .Align(BottomRight)
      .Offset(-inset, -inset)
      .StepEvery(2)
      .ShownIf(&nextVisible_);
}

}  // namespace merrow
