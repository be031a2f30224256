/*
 * Lays out the fan panel and its timeline of 150 frames, on which the heart, the balloon and the
 * onlookers take their turns. The subclass supplies the rest: it sets `charaImgId_`, draws the
 * walkers in `OnDrawFans` and handles the `Fixed` event.
 */
#include "screens/guests/Parts_Fans.h"

#include "R/Chara.h"
#include "R/Com.h"
#include "R/Effect.h"
#include "R/Ev.h"
#include "park/util/Sounds.h"
#include "screens/guests/GuestElements.h"

namespace merrow {

using namespace layout;

namespace {

constexpr int kFrames = 150;
constexpr int kHeartAppears = 41, kSpeaks = 71, kCheersBegin = 74;

List<KeyFrame> Heartbeat() {
  struct Beat {
    int length, sheetFrame;
  };
  constexpr Beat kBeats[] = {{2, 1}, {2, 2}, {3, 4}, {3, 5}, {3, 3}, {3, 5}, {3, 4}, {3, 5}, {2, 2}, {2, 1}};
  List<KeyFrame> keys;
  // Each key starts where the one before ends: 41, 43, 45, 48 and so on. The lengths add up to 26,
  // so the last key ends before frame 67 and the heart is gone when the balloon comes at 71.
  int start = kHeartAppears;
  for (const auto& [length, sheetFrame] : kBeats) {
    keys.Add(KeyFrame(start, length).Frame(sheetFrame));
    start += length;
  }
  return keys;
}

Element Onlooker(SebId sheet, int x) {
  return Sprite(sheet).Offset(x, 87).StepEvery().Keys({KeyFrame(0, kCheersBegin).Frame(0)});
}

}  // namespace

// The layout holds pointers to this object, which must therefore outlive it. The balloon's key is
// 150 frames long from frame 71, past the timeline's end, so it stays once shown.
Layout Parts_Fans::Declare() {
  return Layout()
      .Panel()
      .TimeLine(kFrames, {MyFrameEvent(kSpeaks).Sound(Se::Idea), MyFrameEvent(100).Named(Fixed),
                          MyFrameEvent(126).Named(Fixed), MyFrameEvent(kFrames - 1).Stop()})
      .Children({
          Picture(R::Ev::IMG_EVENT_BG09)
              .Size(206, 93)
              .Blend()
              .Clips()
              .Children({
                  Custom([this](const OnDrawData& at) { OnDrawFans(at); }).Offset(126, 81),
                  Sprite(R::Chara::SEB_SUBFORM_WAITING_RIGHT)
                      .Image(&charaImgId_)
                      .Offset(103, 83)
                      .Mirrored()
                      .Children({
                          Sprite(R::Effect::SEB_FAN_HEART).Offset(-12, -47).OnlyInKeys().Keys(Heartbeat()),
                      }),
                  GuestSpeech(u"ファンです").Offset(105, 54).OnlyInKeys().Keys({KeyFrame(kSpeaks, kFrames)}),
                  Onlooker(R::Com::SEB_CHARA_JUMP, 15),
                  Onlooker(R::Ev::SEB_GET_CHARA00, 191),
              }),
      });
}

}  // namespace merrow
