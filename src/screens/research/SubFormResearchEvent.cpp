/*
 * Lays out the laboratory scene: a facility's thumbnail with effects over it, a gauge and a
 * message. It keeps no timing of the research itself. A derived class moves the scene along by
 * changing the bound fields, and draws the flying points through the OnDrawPoints hook.
 */
#include "screens/research/SubFormResearchEvent.h"

#include "R/Effect.h"
#include "R/Ev.h"
#include "R/Gauge.h"
#include "R/Thumbnail.h"
#include "R/Window.h"
#include "screens/research/ResearchElements.h"

namespace merrow {

using namespace layout;

// The window itself is the touch target, widened by 240, so a touch well outside it still counts
// as kWindowKey. The soft keys start empty, and a derived class can name one once the research is
// over.
Layout SubFormResearchEvent::Declare() {
  return Layout()
      .NoFinishProduction()
      .EnterOnly()
      .SoftKeys(SOFT::NONE, SOFT::NONE)
      .Children({
          ScreenWindow({.title = u"研究中"})
              .Touch(kWindowKey)
              .TouchMargin(240, 240)
              .Children({
                  NineSlice(R::Window::IMG_NINE_SLICE_00)
                      .Size(218, 181)
                      .Align(TopCenter)
                      .OffsetY(30)
                      .Children({
                          Clip().Size(206, 93).Align(TopCenter).OffsetY(3).Children({Laboratory()}),
                          Text(&message_)
                              .Size(206, 80)
                              .Align(BottomCenter)
                              .OffsetY(-4)
                              .LineSpace(6)
                              .TextAlign(Center)
                              .Children({
                                  GaugeBar(R::Gauge::IMG_GAUGE_PROGRESS, &gaugeValue_, {.margin = 1})
                                      .Size(120, 9)
                                      .Centered()
                                      .OffsetY(-38)
                                      .ShownIf(&gaugeVisible_),
                              }),
                      }),
              }),
      });
}

// The clip around this in Declare matters: the mascot starts at 190 and is 30 wide, so it reaches
// 220 and is cut at 206. The points get their origin from the offset 166, 35, and come before the
// flash so that it lies over them. The sparkle is a child of the thumbnail and is placed relative
// to it.
Element SubFormResearchEvent::Laboratory() {
  return Picture(R::Ev::IMG_EVENT_BG04)
      .Size(206, 93)
      .OffsetY(1)
      .Children({
          Sprite(R::Ev::SEB_MASCOT_CHARA00).Size(30, 30).Offset(190, 52).Mirrored().StepEvery(7),
          Picture(R::Ev::IMG_RESEARCH_BG)
              .Size(206, 93)
              .OffsetX(1)
              .Children({
                  Sprite(R::Thumbnail::SEB_THUMB)
                      .Image(&thumbnailImgId_)
                      .Size(78, 58)
                      .Centered()
                      .OffsetY(-8)
                      .Children({
                          Sprite(R::Effect::SEB_RESEARCH_EFFECT)
                              .Id(kSparkleUid)
                              .Size(66, 66)
                              .Align(TopCenter)
                              .OffsetY(-5)
                              .StepEvery(3, 1)
                              .ShownIf(&sparkleVisible_),
                      }),
                  Custom([this](const OnDrawData& at) { OnDrawPoints(at.g, at.x, at.y); }).Offset(166, 35),
                  Sprite(R::Effect::SEB_DROPITEM00)
                      .Frame(&effectFrame_)
                      .Size(44, 44)
                      .Centered()
                      .OffsetY(-8)
                      .ShownIf(&effectVisible_),
              }),
      });
}

}  // namespace merrow
