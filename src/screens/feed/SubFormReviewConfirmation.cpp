/*
 * Builds a fixed window with a thank-you text over an event picture and one wide button below it.
 * No field is bound here, so the picture and words never change while the form is open. The only
 * input it declares is kReviewKey, which a derived class has to answer.
 */
#include "screens/feed/SubFormReviewConfirmation.h"

#include "R/Com.h"
#include "R/Ev.h"
#include "R/Icon.h"
#include "R/Window.h"
#include "framework/app/Canvas.h"
#include "park/state/AppData.h"
#include "park/util/MyConfig.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

Layout SubFormReviewConfirmation::Declare() {
  // Each offset counts from the parent, so moving a box takes its contents along. The picture is
  // 206 by 93 in a box of 210 by 97, which leaves an even rim of 2. The button is 32 high and ends
  // 4 above the window's foot, so it covers rows 106 to 138 of 142, and the box above is lifted by
  // 17 to stay clear of it. The touch margins widen the area that answers well past the drawn
  // strip, so anything touchable added nearby would compete with it.
  return Layout().Children({
      Window({.picture = R::Window::IMG_NINE_SLICE_31, .stretch = true})
          .Size(222, 142)
          .Children({
              Box({Rgb(168, 168, 168), kWhite})
                  .Size(210, 97)
                  .Centered()
                  .OffsetY(-17)
                  .Children({
                      Picture(R::Ev::IMG_EVENT_BG00)
                          .Size(206, 93)
                          .Centered()
                          .Children({
                              NineSlice(R::Window::IMG_NINE_SLICE_24)
                                  .Size(205, 60)
                                  .Align(TopCenter)
                                  .Alpha(239)
                                  .Blend()
                                  .Children({
                                      Text(u"すてきな遊園地を作ってくれて\nありがとうございます\nご評価もいただけると嬉"
                                           u"しいです")
                                          .Size(179, 44)
                                          .Align(TopCenter)
                                          .OffsetY(8)
                                          .Font(10)
                                          .LineSpace(4)
                                          .TextAlign(Center),
                                  }),
                              Sprite(R::Com::SEB_CHARA_JUMP).Offset(23, 89),
                              Sprite(R::Ev::SEB_GET_CHARA00).Offset(183, 89),
                          }),
                  }),
              NineSlice(R::Window::IMG_NINE_SLICE_15A)
                  .Size(208, 32)
                  .Align(BottomCenter)
                  .OffsetY(-4)
                  .Button(kReviewKey)
                  .TouchMargin(60, 80, 60, 20)
                  .Children({
                      Sprite(R::Icon::SEB_ICO32X32)
                          .Image(R::Icon::IMG_ICO32X32_PENCIL)
                          .Size(32, 32)
                          .Offset(40, 1)
                          .Children({
                              Text(u"レビューする")
                                  .Size(73, 20)
                                  .Align(MiddleLeft)
                                  .OffsetX(34)
                                  .White()
                                  .Outline(32, 32, 32)
                                  .TextAlign(MiddleLeft),
                          }),
                  }),
          }),
  });
}

}  // namespace merrow
