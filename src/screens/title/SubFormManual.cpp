#include "screens/title/SubFormManual.h"

#include "R/Com.h"
#include "R/Effect.h"
#include "R/Ev.h"
#include "R/Window.h"
#include "screens/title/Decorations.h"
#include "ui/forms/FormUtil.h"
#include "ui/layout/Elements.h"
#include "ui/widgets/EditorRandom.h"
#include "ui/widgets/View.h"

namespace merrow {

using namespace layout;

namespace {

using Effect = R::Effect;

// Below the status bar on a screen lying on its side, a window 240 high meets the bottom edge with its frame. This one
// is three rows shorter: its frame closes a row under the page, clear of the edge.
constexpr int kWindowHeight = 237;
// The cross takes the title bar's right end. The title and its page arrows stand in the middle of the room between the
// frame's stud at the left and the cross, so that the next-page arrow keeps as far from the cross as the other from the
// stud.
constexpr int kTitleBarShiftX = -7;

// From below the bottom edge to above the top one, growing to twice their size.
Element RisingBalloons() {
  const List<Element> balloons = Balloons({{Effect::IMG_BALLOON_1, {-39, -45}},
                                           {Effect::IMG_BALLOON_6, {-34, -38}},
                                           {Effect::IMG_BALLOON_5, {-38, -36}},
                                           {Effect::IMG_BALLOON_4, {-36, -37}},
                                           {Effect::IMG_BALLOON_2, {-37, -43}},
                                           {Effect::IMG_BALLOON_3, {-34, -41}},
                                           {Effect::IMG_BALLOON_0, {-41, -45}}},
                                          /*scale=*/100);
  const auto spawn = [colors = balloons.Count()](int id) {
    return Particle(id, {.life = 150, .childId = editor::Random::Get(colors), .maxScale = 200});
  };
  return Emitter({.interval = 6,
                  .delay = 15,
                  .scatter = EmitterOptions::Scatter::Width,
                  .spawn = spawn,
                  .motion = Drift(/*rises=*/true, 30, 6, 0)})
      .OffsetY(-80)
      .Width(ScreenWide())
      .Height([] { return View::Height() + 112; })
      .Children(balloons);
}

}  // namespace

Layout SubFormManual::Declare() {
  return Layout().States(MAX_ID).Pages().EnterOnly().Children({
      Window({.title = u"遊び方",
              .picture = R::Window::IMG_WINDOW_NINE_SLICE_00,
              .stretch = true,
              .pageNumber = true,
              .arrowsX = 62,
              .titleBarShiftX = kTitleBarShiftX,
              .arrowMargins = {60, 60, 60, 60},
              // In the title bar's right end, inside the frame.
              .cancelButton = true})
          .Size(216, kWindowHeight)
          // Centred on a screen lying on its side, the window's top would reach over the status bar's lower edge.
          .OffsetY([] { return FormUtil::WindowOffsetYBelowTopBar(kWindowHeight); })
          .Children({
              NineSlice(R::Window::IMG_NINE_SLICE_00)
                  .Size(208, 200)
                  .Align(TopCenter)
                  .OffsetY(32)
                  .Children({
                      About().OnFrames({endpage}),
                      Text(&manualText_).Size(181, 184).Centered().Offset(-1, -1).LineSpace(4).NotOnFrames({endpage}),
                      Sprite(R::Com::SEB_LOADING_CHARA).Offset(177, 166).StepEvery(3),
                  }),
          }),
      RisingBalloons().AfterStart().OnFrames({endpage}),
  });
}

Element SubFormManual::About() {
  return Box({Rgb(255, 231, 157)})
      .Size(200, 126)
      .Align(TopCenter)
      .OffsetY(27)
      .Children({
          Label(&appliName_).Offset(101, 137).TextAlign(Center),
          Label(u"(C) Velmo").Offset(102, 158).TextAlign(Center),
          Label(u"このゲームについて").Offset(104, -14).TextAlign(Center),
          Sprite(R::Ev::SEB_MANUAL_LAST).Size(200, 126).Centered().StepEvery(10),
      });
}

}  // namespace merrow
