/*
 * Lays out the draft window: a stage with three spotlights above a message that can be uncovered
 * gradually. The layout is bound to the form's fields by pointer, so a derived form changes the
 * picture by setting `text_`, `messageHeight_` and the two visibility flags. The mascots
 * themselves come from the OnDrawMascots hook.
 */
#include "screens/mascots/SubFormMascotSelect.h"

#include "R/Ev.h"
#include "R/Icon.h"
#include "R/Window.h"
#include "screens/hud/SubFormStatusBarSub.h"
#include "screens/mascots/MascotElements.h"

namespace merrow {

using namespace layout;

Layout SubFormMascotSelect::Declare() {
  // Places a spotlight by its distance from the middle one: -1, 0 and 1 give x = 4, 71 and 138.
  const auto spotlight = [](int fromMiddle) {
    return Picture(R::Ev::IMG_MASCOT_SPOTLIGHT).Size(64, 88).Offset(71 + fromMiddle * kSpotlightPitch, 8);
  };
  return Layout()
      .SoftKeys(SOFT::NONE, SOFT::NONE)
      .Children({
          Tiles(R::Window::IMG_TILE_BG03).FullScreen(),
          Part(&statusBar_).Size(240, 150),
          ScreenWindow({.title = u"ドラフト指名"})
              .Touch(kWindowKey)
              .TouchMargin(240, 240)
              .ShownIf(&windowVisible_)
              .Children({
                  NineSlice(R::Window::IMG_NINE_SLICE_00)
                      .Size(218, 173)
                      .Offset(11, 34)
                      .Children({
                          Clip()
                              .Width(206)
                              .Height(&messageHeight_)
                              .Offset(6, 102)
                              .Children({
                                  Text(&text_).Size(200, kMessageHeight).Offset(3, 1).LineSpace(6),
                              }),
                          Clip().Size(206, 93).Offset(6, 6).Children({
                              Picture(R::Ev::IMG_EVENT_BG01).Unscaled(),
                              spotlight(1),
                              spotlight(-1),
                              spotlight(0).Blend().Children({
                                  Custom([this](const OnDrawData& at) {
                                    // The hook's point is 71 + 32 = 103 across the 206 wide stage
                                    // clip, so a mascot sliding far enough to either side is cut
                                    // off. The lambda holds `this`, so the form must outlive its
                                    // layout.
                                    OnDrawMascots(at.g, at.x, at.y);
                                  }).Offset(32, 73),
                              }),
                          }),
                          Sprite(R::Icon::SEB_ICO16X16_NEXT)
                              .Size(16, 16)
                              .Offset(199, 154)
                              .StepEvery(2)
                              .ShownIf(&nextVisible_),
                      }),
              }),
      });
}

}  // namespace merrow
