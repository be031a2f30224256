/*
 * Declares the overlay that announces a new season. All four seasons share one timeline of 86
 * frames, each with its own named start and its own end, so entering at one event plays that
 * season alone. The background fades out while the caption stays, and a touch anywhere sends
 * kDismissKey.
 */
#include "screens/company/SubFormDayByDay.h"

#include "R/Window.h"
#include "framework/app/TouchOption.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

namespace {

constexpr int kHoldSpan = 30;

// A season's stretch of the timeline, and its two layers.
struct Pattern {
  int first, last;
  ImgId base, overlay;

  // Stops on the first frame, where the layers are still opaque, before the fade begins.
  MyFrameEvent Hold(int eventId) const { return MyFrameEvent(first).Named(eventId).Wait(kHoldSpan); }
  MyFrameEvent End() const { return MyFrameEvent(last).End(); }

  // The fade fills the rest of the stretch: for spring it starts at frame 1 and lasts 21 frames,
  // up to 21. OnlyInKeys hides the layer during the other seasons.
  Element Layer(ImgId picture, PointF drift) const {
    return Tiles(picture, {.drift = drift})
        .FullScreen()
        .Blend()
        .OnlyInKeys()
        .Keys({KeyFrame(first), KeyFrame(first + 1, last - first).Eased().Alpha(0)});
  }
  Element Layers() const { return Group().Children({Layer(base, {0.2f, 0}), Layer(overlay, {0.2f, 0.05f})}); }
};

// Each stretch begins on the frame after the previous one ends; an overlap would show two seasons
// at once.
constexpr Pattern kSpring{0, 21, R::Window::IMG_TILE_BG_SEASON00, R::Window::IMG_TILE_BG_SEASON00_A};
constexpr Pattern kSummer{22, 43, R::Window::IMG_TILE_BG_SEASON01, R::Window::IMG_TILE_BG_SEASON01_A};
constexpr Pattern kAutumn{44, 64, R::Window::IMG_TILE_BG_SEASON02, R::Window::IMG_TILE_BG_SEASON02_A};
constexpr Pattern kWinter{65, 85, R::Window::IMG_TILE_BG_SEASON03, R::Window::IMG_TILE_BG_SEASON03_A};

}  // namespace

Layout SubFormDayByDay::Declare() {
  return Layout()
      .Overlay()
      .NoOpeningEffect()
      .NoFinishProduction()
      .TimeLine(kWinter.last + 1, {kSpring.Hold(SPRING), kSpring.End(), kSummer.Hold(SUMMER), kSummer.End(),
                                   kAutumn.Hold(AUTUMN), kAutumn.End(), kWinter.Hold(WINTER), kWinter.End().Named(END)})
      .Children({
          Group().FullScreen().Touch(kDismissKey).TouchFlags(TouchOption::FLAG_TOP_PRIORITY).NoFocus(),
          kSpring.Layers(),
          kSummer.Layers(),
          kAutumn.Layers(),
          kWinter.Layers(),
          NineSlice(R::Window::IMG_NINE_SLICE_18A)
              .Size(262, 25)
              .Centered()
              .Children({
                  Label(u"季節が変わりました").Centered().White().TextAlign(Center),
              }),
      });
}

}  // namespace merrow
