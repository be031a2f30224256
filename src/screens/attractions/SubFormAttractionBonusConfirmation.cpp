/*
 * Builds a window that plays as a timeline of 41 frames. It stops at frame 0 with a button to
 * decide, and a derived class starts the rest by going to the Anim event at frame 1. From there
 * the icon moves into the thumbnail, the PlayJingle event fires at 29, a sparkle follows, and the
 * timeline stops again at 40, where the closing text takes the button's place.
 */
#include "screens/attractions/SubFormAttractionBonusConfirmation.h"

#include "R/Effect.h"
#include "R/Icon.h"
#include "R/Thumbnail.h"
#include "R/Window.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

namespace {

// These tie the events, the sparkle and the visible controls together. The icon's own keys in
// Thumbnail() are written as plain numbers and must be moved by hand if these change.
constexpr int kAskFrame = 0, kJingleFrame = 29, kSparkleFrame = 30, kLastFrame = 40;

Element Sparkle() {
  List<KeyFrame> keys;
  // Five steps of two frames start at 30, 32, 34, 36 and 38, so the sparkle ends with frame 39,
  // just before the timeline stops.
  for (int step = 0; step < 5; ++step) keys.Add(KeyFrame(kSparkleFrame + 2 * step, 2).Frame(step));
  return Sprite(R::Effect::SEB_SNS_EFFECT).OffsetX(12).OnlyInKeys().Keys(keys);
}

}  // namespace

Layout SubFormAttractionBonusConfirmation::Declare() {
  // Frames count from 0, hence the length of kLastFrame + 1. The form has no soft keys by default;
  // the key at kAskFrame adds the one for going back while the question stands.
  return Layout()
      .SoftKeys(SOFT::NONE, SOFT::NONE)
      .Keys({KeyFrame(kAskFrame).SoftKeys(SOFT::NONE, SOFT::MODORU)})
      .TimeLine(kLastFrame + 1,
                {MyFrameEvent(kAskFrame).Named(Start).Stop(), MyFrameEvent(kAskFrame + 1).Named(Anim),
                 MyFrameEvent(kJingleFrame).Named(PlayJingle), MyFrameEvent(kLastFrame).Named(End).Stop()})
      .Children({
          Window({.title = u"レベル最大ボーナス", .picture = R::Window::IMG_BUILD_SELECT_WINDOW, .titleY = 20})
              .Size(205, 179)
              .Children({
                  NineSlice(R::Window::IMG_NINE_SLICE_00)
                      .Size(181, 105)
                      .Align(BottomCenter)
                      .OffsetY(-39)
                      .Children({
                          Thumbnail(),
                          NineSlice(R::Window::IMG_NINE_SLICE_00)
                              .Size(178, 38)
                              .Align(BottomCenter)
                              .OffsetY(-4)
                              .Children({
                                  Text(&explain_).Size(170, 30).Centered().Font(10).TextAlign(Center),
                              }),
                          Label(&facilityName_)
                              .Size(25, 12)
                              .Align(TopCenter)
                              .OffsetY(12)
                              .White()
                              .Outline(0, 0, 0)
                              .TextAlign(Center),
                      }),
                  NineSlice(R::Window::IMG_BUTTON_00)
                      .Size(116, 24)
                      .Align(BottomCenter)
                      .OffsetY(-14)
                      .OnFrames({kAskFrame})
                      .Button(kDecideKey)
                      .TouchMargin(40, 50)
                      .Children({
                          Text(u"決定").Size(94, 15).Centered().OffsetY(-1).Color(9, 29, 58).TextAlign(Center),
                      }),
                  Text(u"新機能を獲得しました")
                      .Size(175, 20)
                      .Align(BottomCenter)
                      .OffsetY(-17)
                      .TextAlign(Center)
                      .OnFrames({kLastFrame})
                      .Touch(kCloseKey)
                      .TouchMargin(60, 90)
                      .NoFocus(),
              }),
      });
}

// The clip is two pixels smaller than the picture each way and trims a pixel from every edge. The
// icon is a sibling of the clip because it starts 64 pixels right of the centre, beyond the clip's
// half width of 38, and would be cut off inside it.
Element SubFormAttractionBonusConfirmation::Thumbnail() {
  // The icon's keys follow each other without a gap: 10, 11 + 2 = 13, 13 + 3 = 16, 16 + 15 = 31
  // and 31 + 9 = 40. OnlyInKeys therefore hides it while the question is asked and again at the
  // last frame.
  return NineSlice(R::Window::IMG_NINE_SLICE_21A)
      .Size(78, 58)
      .Align(TopCenter)
      .OffsetY(3)
      .Children({
          Clip().Size(76, 56).Centered().Children({
              Sprite(R::Thumbnail::SEB_THUMB).Size(78, 58).Centered().Image(&thumbnailImgId_).Children({Sparkle()}),
          }),
          Sprite(R::Icon::SEB_ICO14X14_MASTER)
              .Size(14, 14)
              .Scale(200)
              .Centered()
              .Offset(64, -8)
              .Frame(&iconFrame_)
              .OnlyInKeys()
              .Keys({
                  KeyFrame(10),
                  KeyFrame(11, 2).Eased().Y(-10),
                  KeyFrame(13, 3).Eased(),
                  KeyFrame(16, 15).Eased().At(0, 0),
                  KeyFrame(31, 9).Eased().At(0, 0).Alpha(0),
              }),
      });
}

}  // namespace merrow
