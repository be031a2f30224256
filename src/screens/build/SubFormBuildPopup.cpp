/*
 * Declares the unlock popup as one 60-frame time line: each part has its own keys on it, and the
 * events at frames 44 and 59 are left to a subclass to act on. The name and picture are bound by
 * address, so the subclass supplies them through the protected fields.
 */
#include "screens/build/SubFormBuildPopup.h"

#include "R/Com.h"
#include "R/Effect.h"
#include "R/Ev.h"
#include "R/Icon.h"
#include "R/Thumbnail.h"
#include "R/Window.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

namespace {

constexpr int kFrames = 60;
// Frames count from 0, so this is 59. The Fixed event, which stops the time line, and the closing
// text both hang on it.
constexpr int kLastFrame = kFrames - 1;

// Each of the five cells starts where the one before it ends: cell 0 covers frames 7 to 10, cell 1
// frames 11 to 14, and cell 4 frames 23 to 26.
Element Burst() {
  List<KeyFrame> keys;
  for (int frame = 0; frame < 5; ++frame) keys.Add(KeyFrame(7 + frame * 4, 4).Frame(frame));
  return Sprite(R::Effect::SEB_UNLOCK).Size(94, 94).Offset(-9, -17).Frame(5).Keys(keys);
}

// The key for frames 0 to 30 has alpha 0 and sits 10 higher; the eased key then runs from 31 to
// 45. The caption's only key starts at 45, so no text shows before the ribbon is in place.
Element Ribbon() {
  return NineSlice(R::Window::IMG_NINE_SLICE_05)
      .Size(78, 19)
      .Align(TopCenter)
      .OffsetY(-3)
      .Blend()
      .Keys({KeyFrame(0, 31).Y(-10).Alpha(0), KeyFrame(31, 15).Eased()})
      .Children({Label(u"ロック解除!")
                     .Centered()
                     .OffsetY(-1)
                     .White()
                     .Outline(32, 32, 32)
                     .TextAlign(Center)
                     .OnlyInKeys()
                     .Keys({KeyFrame(45, 15)})});
}

Element Cheering(SebId sheet) {
  return Sprite(sheet).Size(30, 28).StepEvery().Keys({KeyFrame(0, kLastFrame).Frame(25)});
}

}  // namespace

// The picture's half-transparent key and the lock's keys both end at frame 20, so the picture
// clears as the lock finishes growing and fading.
Layout SubFormBuildPopup::Declare() {
  return Layout()
      .SoftKeys(SOFT::NONE, SOFT::NONE)
      .TouchAnywhere(Key::ID::SOFT2, Key::STATE::KEYPRESS)
      .TimeLine(kFrames, {MyFrameEvent(44).Named(PlaySparkle), MyFrameEvent(kLastFrame).Named(Fixed).Stop()})
      .Children({
          Window({.title = &name_, .picture = R::Window::IMG_NINE_SLICE_26, .stretch = true, .titleY = 13})
              .Size(209, 110)
              .Children({
                  Box({kWhite}).Size(206, 61).Offset(1, 25),
                  Sprite(R::Thumbnail::SEB_THUMB)
                      .Image(&thumbnailImgId_)
                      .Size(78, 58)
                      .Align(TopCenter)
                      .OffsetY(26)
                      .Keys({KeyFrame(0, 21).Alpha(128)})
                      .Children({
                          Picture(R::Icon::IMG_ICO32X32_LOCK)
                              .Size(32, 32)
                              .Centered()
                              .Blend()
                              .OnlyInKeys()
                              .Keys({KeyFrame(0), KeyFrame(1, 20).Eased().Scale(200).Alpha(0)}),
                          Burst(),
                          Ribbon(),
                      }),
                  Cheering(R::Com::SEB_CHARA_JUMP).Offset(16, 103),
                  Cheering(R::Ev::SEB_GET_CHARA00).Align(TopRight).Offset(13, 104),
                  Text(u"さっそく建設しましょう!")
                      .Size(148, 12)
                      .Align(BottomCenter)
                      .OffsetY(-8)
                      .TextAlign(TopCenter)
                      .OnFrames({kLastFrame}),
              }),
      });
}

}  // namespace merrow
