/*
 * Builds the panel for one wish from three blocks, Request, Reward and Wisher, stacked in that
 * order. The blocks read their fields through pointers and lambdas, so a subclass can fill them in
 * after the layout is made. okVisible_ brings up the stamp and the guest's balloon together, and
 * hintVisible_ the hint button.
 */
#include "screens/guests/SubFormWishInfo.h"

#include "R/Chara.h"
#include "R/Charapart.h"
#include "R/Icon.h"
#include "R/Moji.h"
#include "R/Uisozai.h"
#include "R/Window.h"
#include "screens/guests/GuestElements.h"

namespace merrow {

using namespace layout;

Layout SubFormWishInfo::Declare() {
  // The timeline stops on frame 11 and the panel stays. The stamp is what the keys move: it starts
  // at half size and grows to full size over the 11 frames from frame 1.
  constexpr int kFrames = 12;
  // The guest stands in a clip whose top, the top of the guest's row on the panel, cuts through the hair: the
  // balloon's tail points down at the head from a little above it, where one that reached into the hair read as
  // touching the head.
  constexpr int kPanelTop = 50, kGuestRowTop = kPanelTop + 114, kRoomOverHead = 2;
  // The window itself closes on a touch, but its negative upper margin keeps the top 40 out of
  // that. The balloon is a child of the window and uses kGuestRowTop, 164, as it is; the wisher is
  // a child of the panel, so the panel's 50 is taken off and leaves 114.
  return Layout()
      .Pages()
      .TimeLine(kFrames, {MyFrameEvent(kFrames - 1).Stop()})
      .Children({
          GuestWindow(&title_)
              .Touch(kCloseKey)
              .TouchMargin(40, -40, 40, 120)
              .Children({
                  NineSlice(R::Window::IMG_NINE_SLICE_00)
                      .Size(225, 150)
                      .Offset(7, kPanelTop)
                      .Children({
                          Wisher().Offset(44, kGuestRowTop - kPanelTop),
                          Request().Offset(3, 7),
                          Reward().Offset(3, 68),
                          Picture(R::Uisozai::IMG_TIPS_BUTTON)
                              .Size(56, 30)
                              .OffsetY(116)
                              .Button(kHintKey)
                              .TouchMargin(10, 0)
                              .ShownIf(&hintVisible_)
                              .Children({
                                  Label(u"ヒント").Offset(36, 15).Font(9).Color(127, 34, 113).TextAlign(Center),
                              }),
                          Sprite(R::Moji::SEB_WISH_CLEAR)
                              .Size(120, 80)
                              .Centered()
                              .Offset(50, 4)
                              .StepEvery(10)
                              .ShownIf(&okVisible_)
                              .Keys({KeyFrame(0).Scale(50), KeyFrame(1, kFrames - 1).Eased().Scale(100)}),
                      }),
                  Text(&wishName_).Size(210, 12).Offset(15, 34).Color(42, 101, 173).TextAlign(TopCenter),
                  GuestSpeech(u"満足です")
                      .Offset(217, kGuestRowTop - kRoomOverHead)
                      .TextAlign(BottomRight)
                      .ShownIf(&okVisible_),
              }),
      });
}

Element SubFormWishInfo::Wisher() {
  // The guest's origin, at y 29, lies 5 below the clip's lower edge, so the feet end is cut off as
  // well as the hair. With the group at x 44, the clip ends at 44 + 147 + 33 = 224, just inside
  // the panel's 225.
  return Group().Children({
      Clip().Size(33, 24).OffsetX(147).Children({
          Sprite(R::Chara::SEB_SUBFORM_WAITING_RIGHT).Image(&charaImgId_).Scale(120).Offset(16, 29).Mirrored(),
      }),
      Text(&customerName_).Size(90, 15).Offset(60, 10).Font(11).TextAlign(TopRight),
  });
}

Element SubFormWishInfo::Request() {
  // The inner box leaves a border of 1 at the sides and below, and a strip of 18 above for the
  // heading and the progress. Its text has room for two lines: 11 + 6 + 11 = 28 of 30.
  return Box({Rgb(44, 185, 234)})
      .Size(219, 58)
      .Children({
          Box({Rgb(220, 243, 253)})
              .Size(217, 39)
              .Offset(1, 18)
              .Children({
                  Text(&explain_).Size(209, 30).Centered().Font(11).LineSpace(6).TextAlign(MiddleLeft),
              }),
          Text(u"内容").Size(50, 12).Offset(20, 3).White(),
          Picture(R::Icon::IMG_ICO16X16_WISH).Size(16, 16).Offset(1, 2),
          Text(&progress_).Size(79, 12).Offset(136, 3).White().TextAlign(TopRight),
      });
}

Element SubFormWishInfo::Reward() {
  // Placed at y 68, the block starts 3 below Request, which ends at 7 + 58 = 65, and reaches 68 +
  // 46 = 114, where the guest's row begins; a taller block would run into that row. The fallback 0
  // only gives a hidden icon some number: has_value decides what is shown, so a real 0 still
  // counts as an icon. Both icons use the space left of the text at x 28, so setting both would
  // lay one over the other.
  return Box({Rgb(243, 161, 45)})
      .Size(219, 46)
      .Children({
          Box({Rgb(255, 243, 201)})
              .Size(217, 28)
              .Offset(1, 17)
              .Children({
                  Sprite(R::Icon::SEB_ICO_REWARD)
                      .Frame([this] { return rewardFrame_.value_or(0); })
                      .Offset(-2, -2)
                      .ShownIf([this] { return rewardFrame_.has_value(); }),
                  Text(&reward_).Size(118, 12).Offset(28, 7),
                  Sprite(R::Charapart::SEB_GOODS_ICON)
                      .Image([this] { return goodsImgId_.value_or(0); })
                      .Offset(15, 14)
                      .ShownIf([this] { return goodsImgId_.has_value(); }),
              }),
          Text(u"報酬").Size(50, 12).Offset(20, 2).White().TextAlign(MiddleLeft),
          Picture(R::Icon::IMG_ICO16X16_WISH_REWARD).Size(16, 16).Offset(1, 1),
      });
}

}  // namespace merrow
