/*
 * Lays out the result of a research in one of two forms, chosen by isSuccess_: a cheering scene
 * with stars, or a sad figure with the ticket gauge. Both are declared and one is hidden, and they
 * share the panel, the revealed message and the arrow. The stars are picked once while declaring,
 * whereas gauge, ticket count and its scale are read through pointers or callbacks, so a derived
 * class animates them by changing the fields.
 */
#include "screens/research/SubFormGetPower.h"

#include "R/Com.h"
#include "R/Ev.h"
#include "R/Gauge.h"
#include "R/Icon.h"
#include "R/Num.h"
#include "R/Window.h"
#include "screens/research/ResearchElements.h"

namespace merrow {

using namespace layout;

namespace {

constexpr int kWindowHeight = 188, kMessageHeight = 60;
// The ticket icon stands at the window's foot below the panel, its count on the icon's lower corner, over the frame's
// rim and ending inside the window.
constexpr int kTicketX = 144, kTicketY = 163;

// dx shifts the star from the middle of the scene. Two stars at -8 and 8 stand 16 apart and, being
// 32 wide, overlap by half.
Element Star(int dx) {
  return Sprite(R::Icon::SEB_ICO32X32_A)
      .Image(R::Icon::IMG_ICO32X32_STAR_A)
      .Size(32, 32)
      .Align(TopCenter)
      .Offset(dx, -1);
}

}  // namespace

// isSuccess_ is const because the layout tests it only while being declared; a later change would
// not switch the scene.
SubFormGetPower::SubFormGetPower(bool isSuccess) : RevealingPopup(kMessageHeight), isSuccess_(isSuccess) {}

Layout SubFormGetPower::Declare() {
  return Layout()
      .NoOpeningEffect()
      .SoftKeys(SOFT::NONE, SOFT::NEXT)
      .TouchAnywhere(kScreenKey, Key::STATE::KEYPRESS)
      .Children({
          Window({.picture = R::Window::IMG_NINE_SLICE_12, .stretch = true})
              .Size(230, kWindowHeight)
              .OffsetY([] { return FormUtil::WindowOffsetY(kWindowHeight); })
              .Children({
                  NineSlice(R::Window::IMG_NINE_SLICE_00)
                      .Size(215, 160)
                      .Align(TopCenter)
                      .OffsetY(4)
                      .Children({
                          CheeringScene(Stars(), Sprite(R::Icon::SEB_ICO24X24_SPEC).Frame(&iconFrame_).Scale(200))
                              .OffsetY(3)
                              .ShownIf(isSuccess_),
                          Picture(R::Ev::IMG_EVENT_BG04)
                              .Size(206, 93)
                              .Align(TopCenter)
                              .OffsetY(5)
                              .HiddenIf(isSuccess_)
                              .Children({
                                  Sprite(R::Com::SEB_CHARA_SAD).Offset(30, 76).StepEvery(),
                              }),
                          Revealed(Text(&message_).Size(206, 50).OffsetY(5).LineSpace(6).TextAlign(Center)).OffsetY(96),
                          NextArrow().OffsetY(-2),
                      }),
                  TicketGauge().HiddenIf(isSuccess_),
              }),
      });
}

// One or two stars are drawn as such; any other number becomes a single star with the number
// beside it, so 3 shows one star and a 3. starNum_ must therefore be final before Declare runs.
List<Element> SubFormGetPower::Stars() const {
  if (starNum_ == 1) return {Star(0)};
  if (starNum_ == 2) return {Star(-8), Star(8)};
  return {Star(0), Number(R::Num::SEB_NUM_8X10, &starNum_).Offset(67, 16).TextAlign(MiddleLeft)};
}

// Bar and count are children of the icon and move with it. The bar starts 73 to the left and is 72
// wide, so it ends one pixel short of the icon. The plus is drawn near the bar's right end, at
// half its height.
Element SubFormGetPower::TicketGauge() {
  return Picture(R::Icon::IMG_ICO24X24_RES_00)
      .Size(24, 24)
      .Offset(kTicketX, kTicketY)
      .Children({
          Number(R::Num::SEB_NUM_8X10, [this] { return Concat("k", ticketNum_); }, {.padding = -1})
              .Image(R::Num::IMG_NUM_8X10_W)
              .Scale(&ticketNumScale_)
              .Align(TopRight)
              .Offset(-4, 19)
              .TextAlign(Center),
          GaugeBar(R::Gauge::IMG_GAUGE_03, &gaugeValue_)
              .Size(72, 8)
              .Offset(-73, 13)
              .Children({
                  Custom([this](const OnDrawData& at) { OnDrawPlus(at.g, at.x, at.y); }).Offset(68, 4),
              }),
      });
}

}  // namespace merrow
