/*
 * Lays out the window of worker cells from fields that a subclass fills. Most of the changing
 * parts are bound by pointer or lambda, so a changed field shows without declaring the layout
 * again. The row lists share one index: progressVisibles_ picks the free or the busy look of a
 * cell, and the busy look reads progressRates_ and locationNames_ at the same row. The speed-up
 * button reports kSpeedUpKey and leaves the decision to the subclass.
 */
#include "screens/build/SubFormConstruction.h"

#include "R/Chara.h"
#include "R/Ev.h"
#include "R/Gauge.h"
#include "R/Icon.h"
#include "R/Num.h"
#include "R/Uisozai.h"
#include "R/Window.h"
#include "screens/build/WorksWindow.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

namespace {

constexpr int kBarGap = 4;
constexpr ScrollList::BarColors kBarColors{Rgb(253, 238, 74), Rgb(202, 202, 202), Rgb(89, 97, 99)};

// Shared by the face in the cells and the speed-up button, so both show the same figure.
Element Worker() { return Sprite(R::Chara::SEB_SUBFORM_WALKING_RIGHT).Image(R::Chara::IMG_WORKER_00); }

// The worker's head is wider than the box, so the box clips him to the inside of its frame, which stays whole.
Element WorkerFace() {
  // The inside of the frame is 15 - 2 * 1 = 13 pixels square. Children are placed from the clip's
  // corner, one pixel in, so taking kFrame off again keeps the worker at (7, 21) of the box
  // whatever the frame's width.
  constexpr int kFace = 15, kFrame = 1;
  return Box({Rgb(136, 195, 255), Rgb(0, 114, 255)})
      .Size(kFace, kFace)
      .Offset(4, 4)
      .Children({
          Clip()
              .Size(kFace - 2 * kFrame, kFace - 2 * kFrame)
              .Offset(kFrame, kFrame)
              .Children({Worker().Offset(7 - kFrame, 21 - kFrame)}),
      });
}

// Reads no row data, so it can stay a free function, while the busy cell needs the form's lists.
// Its size and offset must match those of BusyCell, since the two replace each other in the same
// place.
Element FreeCell() {
  return Box({Rgb(70, 153, 200), Rgb(201, 247, 255), kWhite})
      .Size(98, 54)
      .Offset(2, 2)
      .Alpha(241)
      .Children({
          WorkerFace(),
          Picture(R::Icon::IMG_ICO16X16_PHONE).Size(16, 16).Offset(22, 24),
          Label(u"空き").Offset(43, 26).Font(11).Color(42, 101, 173),
      });
}

}  // namespace

Layout SubFormConstruction::Declare() {
  // Every row holds both looks of a cell, and the same flag hides one and shows the other. A cell
  // of 102 by 58 leaves 2 pixels on each side of the 98 by 54 box. The hint and the speed-up
  // button share the foot of the window and are likewise swapped by one flag, speedButtonVisible_,
  // so they don't overlap.
  return Layout().Children({
      WorksWindow(u"工事依頼")
          .ShownIf(&windowVisible_)
          .Children({
              NineSlice(R::Window::IMG_NINE_SLICE_00)
                  .Size(226, 162)
                  .Align(TopCenter)
                  .OffsetY(28)
                  .Children({
                      Picture(R::Ev::IMG_EVENT_BG02)
                          .Size(206, 117)
                          .Align(TopCenter)
                          .OffsetY(6)
                          .Children({
                              Rows(ListOf(&progressVisibles_)
                                       .Cell(102, 58)
                                       .Visible(2, 2)
                                       .Padding({2, 2, 2, 2})
                                       .Bar(kBarGap, kBarColors)
                                       .OneTouch())
                                  .Offset(1, 0)
                                  .Children({
                                      FreeCell().HiddenIf(&progressVisibles_),
                                      BusyCell().ShownIf(&progressVisibles_),
                                  }),
                          }),
                      Text(&text_).Size(206, 37).Align(BottomCenter).Font(10).LineSpace(4).TextAlign(Center),
                  }),
              Label(u"遊園地の敷地を広げていきましょう")
                  .Offset(117, 202)
                  .Font(10)
                  .TextAlign(Center)
                  .HiddenIf(&speedButtonVisible_),
              SpeedUpButton().Align(BottomCenter).OffsetY(-2).ShownIf(&speedButtonVisible_),
          }),
  });
}

// The number and the gauge read the same rate, a percentage: 45 gives the text "45n" and a bar
// filled to 0.45. The division is done in float, as whole numbers would leave the bar empty below
// 100.
Element SubFormConstruction::BusyCell() {
  return Box({Rgb(0, 63, 110), Rgb(111, 157, 165), Rgb(165, 165, 165)})
      .Size(98, 54)
      .Offset(2, 2)
      .Alpha(240)
      .Children({
          WorkerFace(),
          Picture(R::Uisozai::IMG_CONSTRUCTION_ICON_BG)
              .Size(40, 24)
              .Offset(21, 1)
              .Children({Label(u"工事中").Size(36, 9).FitWidth().Centered().Font(9).White().TextAlign(Center)}),
          Number(R::Num::SEB_NUM_10X10, [this](int row) { return Concat(progressRates_[row], u"n"); })
              .Align(TopRight)
              .Offset(-3, 8),
          GaugeBar(R::Gauge::IMG_GAUGE_03, [this](int row) { return static_cast<float>(progressRates_[row]) / 100; },
                   {.margin = 1})
              .Size(72, 8)
              .Align(TopCenter)
              .OffsetY(28),
          Label(&locationNames_)
              .Size(90, 10)
              .FitWidth()
              .Align(TopCenter)
              .OffsetY(40)
              .Font(8)
              .White()
              .Outline(0, 0, 0)
              .TextAlign(TopCenter),
      });
}

// The dimming through speedBrightness_ is a matter of looks and does not hold back the key, so
// whoever handles kSpeedUpKey must check for itself whether speeding up is possible. The button
// and its label are given the same alpha so that they fade together.
Element SubFormConstruction::SpeedUpButton() {
  return NineSlice(R::Window::IMG_NINE_SLICE_13D)
      .Size(103, 24)
      .Alpha(&speedBrightness_)
      .Button(kSpeedUpKey)
      .TouchMargin(40, 10)
      .Children({
          Worker().Offset(11, 22),
          Label(u"ｽﾋﾟｰﾄﾞUP").Centered().OffsetX(-2).Alpha(&speedBrightness_).TextAlign(Center),
          Number(R::Num::SEB_NUM_8X10, [this] { return Concat(u"k", speedNum_); })
              .Align(MiddleRight)
              .OffsetX(-3)
              .TextAlign(MiddleRight),
      });
}

}  // namespace merrow
