/*
 * Plays the ceremony from one timeline of 154 frames: balloons and fireworks from emitters, a
 * banner that grows in, and a white box that flashes over them. The pieces are tied together by
 * frame numbers alone, so a change to the flash must be matched in kBannerGoneFrame and kFrames.
 */
#include "screens/title/SubFormOpeningCeremony.h"

#include "R/Effect.h"
#include "R/Window.h"
#include "screens/title/Decorations.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

namespace {

using Effect = R::Effect;

// The flash's last key ends at 144 + 10 = 154, so the show lasts just until the white has faded.
constexpr int kFrames = 154;
// The white turns opaque over frames 132 to 144, so at frame 143 it is dense enough to hide the
// pieces going.
constexpr int kWhiteOutFrame = SubFormOpeningCeremony::kBannerGoneFrame;

// A balloon's body, swaying as it rises, reaches this far to either side of its place: the balloons rise from places
// this far in from the screen's sides, so that none stands cut by an edge.
constexpr int kBalloonReach = 44;

// The key covers frames 143 to 154, the whole rest of the show, so nothing comes back as the white
// fades.
KeyFrame GoneInTheFlash() { return KeyFrame(kWhiteOutFrame, kFrames - kWhiteOutFrame).Hidden(); }

Element RisingBalloons() {
  return Emitter({.life = 80,
                  .interval = 5,
                  .limit = 50,
                  .scatter = EmitterOptions::Scatter::Width,
                  .motion = Drift(/*rises=*/true, 40, 16, 1)})
      .Children(CeremonyBalloons());
}

Element Fireworks() {
  return Emitter({.life = 20, .interval = 12, .sheetStep = 1})
      .Children({
          Firework().Offset(-17, -7).Alpha(220).Additive(),
          Firework().Offset(-14, -13).Image(Effect::IMG_HANABI_01),
      });
}

// It widens from 100 to its full 202 and fades in over frames 1 to 16, then holds for 143 - 16 =
// 127 frames; outside its keys it is not shown. The height comes as a pointer, so that the form
// can move the banner after the layout is built.
Element Banner(const int* y) {
  return NineSlice(R::Window::IMG_OPENING_BG)
      .Size(SubFormOpeningCeremony::kBannerWidth, SubFormOpeningCeremony::kBannerHeight)
      .Centered()
      .OffsetY(y)
      .Blend()
      .PassAlpha()
      .OnlyInKeys()
      .Keys({KeyFrame(0).Size(100, SubFormOpeningCeremony::kBannerHeight).Alpha(0), KeyFrame(1, 15).Eased(),
             KeyFrame(16, kWhiteOutFrame - 16)})
      .Children({Label(u"オープン！").Centered().Font(16).Color(255, 255, 0).Outline(32, 32, 32).TextAlign(Center)});
}

}  // namespace

// The white box comes last so that it covers the rest. On a screen 320 wide, the balloons' area
// runs from 44 to 320 - 44 = 276.
Layout SubFormOpeningCeremony::Declare() {
  return Layout()
      .Overlay()
      .NoOpeningEffect()
      .NoFinishProduction()
      .TimeLine(kFrames, {MyFrameEvent(kFrames - 1).End()})
      .Children({
          ScreenSized(RisingBalloons(), -2 * kBalloonReach).OffsetX(kBalloonReach).Keys({GoneInTheFlash()}),
          ScreenSized(Fireworks()).Keys({GoneInTheFlash()}),
          Banner(&bannerY_),
          ScreenSized(Box({kWhite}))
              .Alpha(0)
              .OnlyInKeys()
              .Keys({KeyFrame(132, 12).Eased().Alpha(kOpaque), KeyFrame(144, 10).Eased()}),
      });
}

}  // namespace merrow
