/*
 * Builds the result window around one of two scenes that share a stage, a spot for the guest and a
 * speech balloon. The outcome is read while Declare runs, so it has to be known by then; the
 * guest's image and the happiness text are handed over by address, so their fields can be filled
 * in later.
 */
#include "screens/guests/SubFormVipResult.h"

#include "R/Chara.h"
#include "R/Effect.h"
#include "R/Ev.h"
#include "R/Window.h"
#include "screens/guests/GuestElements.h"

namespace merrow {

using namespace layout;

namespace {

Element Stage() { return Picture(R::Ev::IMG_RANKUP_BG).Size(204, 110).Offset(4, 4); }

Element Remark(const String& text) { return GuestSpeech(text, /*thaiBottomMargin=*/3).Offset(105, 63).ThaiOffsetY(-2); }

}  // namespace

Layout SubFormVipResult::Declare() {
  // The panel takes the touches, and its margins let a tap well outside it count too.
  return Layout().EnterOnly().Children({
      Window({.title = u"結果", .picture = R::Window::IMG_NINE_SLICE_31, .stretch = true})
          .Size(227, 169)
          .Children({
              NineSlice(R::Window::IMG_NINE_SLICE_20)
                  .Size(212, 118)
                  .Offset(7, 25)
                  .Touch(Key::ID::_0)
                  .TouchMargin(100, 100)
                  .Children({
                      isSucceeded_ ? Success() : Failure(),
                      Label(isSucceeded_ ? String(u"満足いただけました") : String(u"また挑戦しましょう"))
                          .Offset(106, 129)
                          .TextAlign(Center),
                  }),
              NineSlice(R::Window::IMG_NINE_SLICE_32)
                  .Size(111, 24)
                  .Offset(58, 33)
                  .Children({Label(&happinessString_).Centered().TextAlign(Center)}),
              NextMark(3),
          }),
  });
}

Element SubFormVipResult::Success() {
  // A piece of confetti comes every 3 and lives for 60, so about 20 are falling at a time.
  return Stage().Children({
      Emitter({.life = 60,
               .interval = 3,
               .scatter = EmitterOptions::Scatter::Width,
               .sheetStep = 1,
               .motion = Drift(/*rises=*/false, 15, 10, 0)})
          .Size(191, 105)
          .OffsetX(6)
          .Children({
              Sprite(R::Effect::SEB_PAPER_STORM).Image(R::Effect::IMG_PAPER_STORM2).Offset(2, 4),
          }),
      Sprite(R::Chara::SEB_MASCOT_SCATTER_DOWN).Layer(0).Image(&charaImgId_).Scale(200).Offset(105, 102),
      Remark(u"とてもよかった"),
  });
}

Element SubFormVipResult::Failure() {
  // The guest stands at (105, 102) as in Success, so the shared balloon offset suits both scenes.
  return Stage().Alpha(120).Children({
      PosingGuest(R::Chara::SEB_SUBFORM_PEACE, &charaImgId_, 200).Offset(105, 102),
      Remark(u"惜しかった"),
  });
}

}  // namespace merrow
