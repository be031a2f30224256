/*
 * Lays out an announcement window whose picture depends on the current state, numbered by
 * TimeLineEventId. The sad scene belongs to Event2 and the happy one to the rest; inside the happy
 * scene and beside it, further elements switch on or off by the same numbers. The message is typed
 * from message_ below the scene. Nothing here changes the state or fills in the message; the
 * layout just responds to them.
 */
#include "screens/events/SubFormEvent.h"

#include "R/Chara.h"
#include "R/Com.h"
#include "R/Effect.h"
#include "R/Ev.h"
#include "R/Game.h"
#include "R/Icon.h"
#include "R/Moji.h"
#include "R/Thumbnail.h"
#include "R/Uisozai.h"
#include "R/Window.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

namespace {

// Frames of the button sheet that MapButton shows for Event6 and Event10.
constexpr int kFinishNowFrame = 12;
constexpr int kRecommendFrame = 14;

Element Transport(ImgId thumbnail) { return Picture(thumbnail).Size(78, 58).Centered(); }

Element MapButton(int frame, const String& caption) {
  return Sprite(R::Game::SEB_BUILD_BUTTON_01)
      .Frame(frame)
      .Scale(200)
      .Children({
          Text(caption).Offset(4, 32).Size(40, 12).Font(8).White().TextAlign(Center),
      });
}

// Borrows the mascot's sprite and swaps the picture on its layer 0, so one sprite serves four
// different figures.
Element Dignitary(ImgId picture, int x, int y) {
  return Sprite(R::Chara::SEB_SUBFORM_MASCOT_1_U).Layer(0).Image(picture).Offset(x, y);
}

// Pieces start scattered across the emitter's width and drift down, so the Size given by the
// caller decides how broad the shower is. The caller's child is the thing that falls.
Element Shower(int life, int interval, int sway) {
  return Emitter({.life = life,
                  .interval = interval,
                  .scatter = EmitterOptions::Scatter::Width,
                  .sheetStep = 2,
                  .motion = Drift(/*rises=*/false, 20, sway, 0)})
      .Align(TopCenter);
}

}  // namespace

Layout SubFormEvent::Declare() {
  // The states run from 0 to MAX_ID - 1, and the frame lists below use the enum's names for them.
  // A new event needs its value before MAX_ID, and gets the happy scene, the ribbon and the
  // celebration unless it is added to the exclusions. The map buttons and the exhibits sit outside
  // the clip, so the scene's edges do not crop them.
  return Layout()
      .SoftKeys(SOFT::NONE, SOFT::NONE)
      .EnterOnly()
      .States(MAX_ID)
      .Children({
          TitledWindow()
              .Touch(Key::ID::_0)
              .TouchMargin(50, 50)
              .FocusIf(true)
              .Children({
                  NineSlice(R::Window::IMG_NINE_SLICE_00)
                      .Size(213, 180)
                      .Offset(13, 32)
                      .Children({
                          Clip()
                              .Size(kSceneWidth, kSceneHeight)
                              .Align(TopCenter)
                              .OffsetY(3)
                              .Children({
                                  HappyScene().NotOnFrames({Event2}),
                                  SadScene().OnFrames({Event2}),
                              }),
                          TypedText(&message_, {.speed = 3000})
                              .Id(kMessage)
                              .Size(204, 84)
                              .Align(BottomCenter)
                              .OffsetY(-4)
                              .LineSpace(4)
                              .TextAlign(Center),
                          Sprite(R::Icon::SEB_ICO16X16_NEXT).Offset(195, 165).StepEvery(3),
                      }),
                  MapButton(kFinishNowFrame, u"すぐ完成").Offset(95, 56).OnFrames({Event6}),
                  MapButton(kRecommendFrame, u"オススメ").Offset(95, 58).OnFrames({Event10}),
                  // The ribbon holds its word for as long as it stands: blinking, it was an empty ribbon half the time.
                  Picture(R::Uisozai::IMG_GET_EVENT_BACK)
                      .Size(120, 40)
                      .Align(TopCenter)
                      .OffsetY(24)
                      .NotOnFrames({Event1, Event2})
                      .Children({
                          Sprite(R::Moji::SEB_GET).Size(48, 22).Align(TopCenter).OffsetY(2),
                      }),
                  Exhibits(),
              }),
      });
}

// Event2 does not reach this scene, so Celebration has to exclude Event1 alone. The two characters
// share a sprite but step at 6 and 4, which keeps them from moving in unison.
Element SubFormEvent::HappyScene() {
  return Picture(R::Ev::IMG_EVENT_BG00)
      .Size(kSceneWidth, kSceneHeight)
      .Unscaled()
      .Children({
          Celebration().NotOnFrames({Event1}),
          Sprite(R::Ev::SEB_CHARA_00).Offset(6, 37).StepEvery(6),
          Sprite(R::Ev::SEB_CHARA_00).Image(R::Ev::IMG_CHARA_00_1).Offset(138, 39).StepEvery(4),
          Transport(R::Thumbnail::IMG_THUMB_46).OnFrames({Event4}),
          Transport(R::Thumbnail::IMG_THUMB_48).OnFrames({Event5}),
          Transport(R::Thumbnail::IMG_THUMB_57).OnFrames({Event_Mono}),
      });
}

// The pair steps at 10 and 8, more slowly than the characters of the happy scene.
Element SubFormEvent::SadScene() {
  return Picture(R::Ev::IMG_EVENT_BG07)
      .Size(kSceneWidth, kSceneHeight)
      .Children({
          Sprite(R::Ev::SEB_CHARA_01).Offset(34, 34).StepEvery(10),
          Sprite(R::Ev::SEB_CHARA_01).Image(R::Ev::IMG_CHARA_01_1).Offset(106, 34).StepEvery(8),
      });
}

// Paper falls whenever this is shown, while the falling coins and the large one belong to Event3.
// With intervals of 3 and 15, paper is released five times as often as coins.
Element SubFormEvent::Celebration() {
  const auto coin = [] { return Picture(R::Icon::IMG_ICO32X32_OKANE).Size(32, 32); };
  return Picture(R::Ev::IMG_EVENT_BG03)
      .Size(kSceneWidth, kSceneHeight)
      .Children({
          Shower(/*life=*/80, /*interval=*/3, /*sway=*/5)
              .Size(194, 86)
              .OffsetY(2)
              .Children({
                  Sprite(R::Com::SEB_PAPER_STORM).Size(7, 6).Offset(-7, -8),
              }),
          Shower(/*life=*/60, /*interval=*/15, /*sway=*/0)
              .Size(64, 80)
              .OffsetY(11)
              .OnFrames({Event3})
              .Children({coin().Offset(-12, -19)}),
          coin().Scale(200).Centered().OnFrames({Event3}),
      });
}

// An advertisement, a builder, and a party of dignitaries.
Element SubFormEvent::Exhibits() {
  // The three exhibits name different states, so at most one is on view, and for the other events
  // this draws nothing. The builder's offset of -15 is half its width of 30, which centres it on
  // the aura's origin.
  return Group().Children({
      Picture(R::Icon::IMG_ICO24X24_AD_00).Size(24, 24).Offset(108, 68).OnFrames({Event7}),
      Sprite(R::Effect::SEB_AURA)
          .Offset(121, 98)
          .StepEvery(3)
          .OnFrames({Event8})
          .Children({
              Picture(R::Com::IMG_EVENT_CHARAS31).Size(30, 30).Offset(-15, -35),
          }),
      Group().Offset(68, 61).OnFrames({Event9}).Children({
          Dignitary(R::Chara::IMG_WORKER_00, 30, 34),
          Dignitary(R::Chara::IMG_OUSAMA_00, 59, 31),
          Dignitary(R::Chara::IMG_HISYO_00, 75, 34),
          Dignitary(R::Chara::IMG_KYOUKAITYOU_00, 45, 30),
      }),
  });
}

}  // namespace merrow
