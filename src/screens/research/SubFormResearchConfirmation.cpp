/*
 * Lays out the question put before a research: thumbnail, cost in each kind of point, chance of
 * success, text and one or two buttons. Title, text, chance and ticket state are bound to fields
 * or lambdas, so a derived class can change them while the form is open. The costs are different:
 * they are read as the elements are built, so costValues_ must be filled before Declare runs.
 * ticketVisible_ governs both buttons, showing one and moving the other.
 */
#include "screens/research/SubFormResearchConfirmation.h"

#include "R/Com.h"
#include "R/Effect.h"
#include "R/Ev.h"
#include "R/Icon.h"
#include "R/Num.h"
#include "R/Thumbnail.h"
#include "R/Window.h"
#include "park/rules/Research.h"
#include "screens/research/ResearchElements.h"

namespace merrow {

using namespace layout;

namespace {

// Distance of each button from the middle when both are shown. The buttons are 94 wide, so centres
// at -60 and 60 leave a gap of 26.
constexpr int kButtonSpread = 60;

// Gives both buttons one picture, size and height. The callers add the sideways place, since the
// confirm button's can change and the ticket button's is fixed.
Element ButtonFor(Key::ID key) {
  return Picture(R::Window::IMG_BUTTON_00).Size(94, 24).Align(BottomCenter).OffsetY(-6).Button(key);
}

}  // namespace

// One entry for each kind, so that Cost can index costValues_ even if a derived class hasn't set
// it.
SubFormResearchConfirmation::SubFormResearchConfirmation() : costValues_(kResearchPointKinds) {}

// The sparkle sprite at the lower right has no visibility condition. It rests on kBlankEffectFrame
// instead, so dropItemFrame_ has to come back to that frame when the animation ends.
Layout SubFormResearchConfirmation::Declare() {
  return Layout().Children({
      ScreenWindow({.title = &title_})
          .Children({
              NineSlice(R::Window::IMG_NINE_SLICE_00)
                  .Size(218, 152)
                  .Align(TopCenter)
                  .OffsetY(30)
                  .Children({
                      Text(&text_).Size(206, 34).Align(BottomCenter).OffsetY(-18).LineSpace(6).TextAlign(Center),
                      Picture(R::Ev::IMG_EVENT_BG04)
                          .Size(206, 93)
                          .Unscaled()
                          .Align(TopCenter)
                          .OffsetY(4)
                          .Blend()
                          .Alpha(194)
                          .Children({
                              NineSlice(R::Window::IMG_RESEARCH_BACK_WINDOW)
                                  .Size(84, 84)
                                  .Centered()
                                  .OffsetX(-57)
                                  .Children({
                                      Sprite(R::Thumbnail::SEB_THUMB)
                                          .Image(&thumbnailImgId_)
                                          .Size(78, 58)
                                          .Align(TopCenter)
                                          .OffsetY(14),
                                  }),
                              CostPanel(),
                              Sprite(R::Com::SEB_CHARA02)
                                  .Size(30, 30)
                                  .Align(BottomRight)
                                  .Offset(-19, -13)
                                  .Mirrored()
                                  .StepEvery(),
                          }),
                      SuccessRate(&ratio_).Align(BottomRight).Offset(-3, -3),
                      Sprite(R::Effect::SEB_DROPITEM00)
                          .Frame(&dropItemFrame_)
                          .Size(44, 44)
                          .Align(BottomRight)
                          .Offset(-13, 9),
                  }),
              ConfirmButton(),
              TicketButton(),
          }),
  });
}

Element SubFormResearchConfirmation::CostPanel() {
  List<Element> costs;
  for (int kind = 0; kind < kResearchPointKinds; ++kind) costs.Add(Cost(kind));
  return NineSlice(R::Window::IMG_NINE_SLICE_22)
      .Size(113, 44)
      .Offset(92, 4)
      .Children({
          Box({kWhite}).Size(108, 39).Centered().Offset(1, 1),
          Gradient(Rgb(26, 157, 252), Rgb(113, 228, 253), 2)
              .Size(109, 11)
              .Align(TopCenter)
              .Offset(1, 2)
              .Children({
                  Label(u"使用ポイント")
                      .Align(TopCenter)
                      .OffsetY(1)
                      .Font(8)
                      .White()
                      .Outline(0, 112, 192)
                      .TextAlign(TopCenter),
              }),
          Group().Offset(9, 15).Children(costs),
      });
}

// Kind 2 stands at 2 * 26 = 52 from the left of the group. A kind that costs nothing keeps its
// icon but shows no number, so the columns stay in place. The image for the digits is also chosen
// here, by whether this kind can be paid at the time of building.
Element SubFormResearchConfirmation::Cost(int kind) {
  constexpr int kWidth = 26;
  const int cost = costValues_[kind];
  return Group()
      .Size(kWidth, 24)
      .OffsetX(kind * kWidth)
      .Children({
          Picture(R::Window::IMG_RESEARCH_POINT_BG)
              .Size(22, 13)
              .Children({Sprite(R::Icon::SEB_ICO16X16_POINT).Frame(kind).Size(16, 16).Centered()}),
          Number(R::Num::SEB_NUM_8X10, Concat(cost))
              .Image(CanPayCost(costValues_, kind) ? R::Num::IMG_NUM_8X10_B : R::Num::IMG_NUM_8X10_R)
              .Align(TopCenter)
              .Offset(-1, 16)
              .TextAlign(TopCenter)
              .ShownIf(cost > 0),
      });
}

// A lambda gives the offset, so once the ticket is chosen and its button goes, this one returns
// from -60 to the middle.
Element SubFormResearchConfirmation::ConfirmButton() {
  return ButtonFor(kConfirmKey)
      .OffsetX([this] { return ticketVisible_ ? -kButtonSpread : 0; })
      .TouchMargin(10, 30)
      .Children({
          Text(&confirmName_).Size(43, 12).Centered().OffsetY(-1).Color(8, 28, 58).TextAlign(Center),
          Picture(R::Icon::IMG_ICO24X24_DIALOG_DECISION).Size(24, 24).OffsetX(2),
      });
}

// The count comes from a lambda because the digits need a string and ticketNum_ is an int; three
// tickets give "k3".
Element SubFormResearchConfirmation::TicketButton() {
  return ButtonFor(kTicketKey)
      .OffsetX(kButtonSpread)
      .TouchMargin(10, 30, 20, 30)
      .ShownIf(&ticketVisible_)
      .Children({
          Label(u"使う").Centered().Offset(12, -1).Color(9, 29, 58).TextAlign(Center),
          Picture(R::Icon::IMG_ICO24X24_RES_00)
              .Size(24, 24)
              .Offset(6, -2)
              .Children({
                  Number(R::Num::SEB_NUM_8X10, [this] { return Concat("k", ticketNum_); }, {.padding = -1})
                      .Image(R::Num::IMG_NUM_8X10_W)
                      .Offset(6, 15)
                      .TextAlign(TopRight),
              }),
      });
}

}  // namespace merrow
