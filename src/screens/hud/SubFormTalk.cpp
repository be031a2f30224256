#include "screens/hud/SubFormTalk.h"

#include "R/Chara.h"
#include "R/Icon.h"
#include "R/Window.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

namespace {

// In the window's box: the bubble's top, and the foot of the speaker, who stands a little below the name plate.
constexpr int kBubbleTop = 22, kSpeakerFoot = 148;
// The bubble's sides.
constexpr int kBubbleLeft = 6, kBubbleRight = 234;

}  // namespace

Rect SubFormTalk::CoveredArea(const Size& screen) {
  const int left = (screen.Width - kWindowWidth) / 2, top = (screen.Height - kWindowHeight) / 2;
  return {left + kBubbleLeft, top + kBubbleTop, kBubbleRight - kBubbleLeft, kSpeakerFoot - kBubbleTop};
}

Layout SubFormTalk::Declare() {
  return Layout()
      .SoftKeys(SOFT::NONE, SOFT::NONE)
      .EnterOnly()
      .Children({
          Window({.picture = R::Window::IMG_WINDOW_TALK, .stretch = true, .corner = 40})
              .Size(kWindowWidth, kWindowHeight)
              .OffsetY(&windowY_)
              .Touch(kWindowKey)
              .TouchMargin(100, 200)
              .Children({
                  // The plate is no part of the window's picture: it comes with the name, once the window has opened.
                  Picture(R::Window::IMG_TALK_NAME_PLATE).Offset(67, 121).Size(140, 20),
                  Text(&charaName_).Offset(71, 125).Size(132, 17).White().Outline(32, 32, 32).TextAlign(TopCenter),
                  TypedText(&message_, {.speed = 1000, .blocksInput = false, .skippable = false})
                      .Id(kMessageUid)
                      .Offset(18, 30)
                      .Size(204, 78)
                      .LineSpace(6),
                  Sprite(Pack::COM, &charaSebId_)
                      .Image(&charaImageId_)
                      .Size(30, 30)
                      .Align(BottomLeft)
                      .Offset(33, 14)
                      .StepEvery()
                      .HiddenIf(&customerVisible_),
                  Sprite(R::Chara::SEB_SUBFORM_WAITING_RIGHT)
                      .Image(&charaImageId_)
                      .Offset(kGuestFootX, kGuestFootY)
                      .Scale(kGuestScale)
                      .StepEvery()
                      .ShownIf(&customerVisible_),
                  Sprite(R::Icon::SEB_ICO16X16_NEXT)
                      .Size(16, 16)
                      .Align(BottomRight)
                      .Offset(-14, -44)
                      .StepEvery(2)
                      .ShownIf(&nextVisible_),
              }),
      });
}

}  // namespace merrow
