/*
 * Lays out a scrolling list of jobs, or a speaking character in its place, with listVisible_
 * choosing between them. One row is declared and its bindings are looked up by row number. The
 * list is sized by names_, so the derived form must give the other columns an entry for each name.
 */
#include "screens/build/SubFormInfraList.h"

#include "R/Com.h"
#include "R/Thumbnail.h"
#include "R/Window.h"
#include "screens/build/Prices.h"
#include "screens/build/WorksWindow.h"
#include "screens/hud/Parts_DialogueSub.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

namespace {

// The timeline stops on its last frame, 30 - 1 = 29. The speech balloon is tied to that same
// frame, so it appears when the movement is over and then stays.
constexpr int kFrames = 30;
constexpr int kBlinkPeriod = 30;

// A character slides up and recommends the row.
Element Recommendation() {
  // Y(33) equals the clip's height, so the character starts hidden below the edge and is eased
  // into view from frame 11.
  return Clip().Size(48, 33).Children({
      Picture(R::Com::IMG_EVENT_CHARAS36)
          .Size(30, 20)
          .Unscaled()
          .Offset(-4, 14)
          .Keys({KeyFrame(0, 11).Y(33), KeyFrame(11, 13).Eased()}),
      Speech(u"おすすめ").Offset(26, 16).Font(9).TextAlign(BottomCenter).OnFrames({kFrames - 1}).Blink(kBlinkPeriod),
  });
}

}  // namespace

// The dialogue part is kept while hidden because the derived form's Init starts it whether or not
// there are rows to show.
Layout SubFormInfraList::Declare() {
  return Layout()
      .TimeLine(kFrames, {MyFrameEvent(kFrames - 1).Stop()})
      .Children({
          WorksWindow(&title_).Children({
              NineSlice(R::Window::IMG_NINE_SLICE_00)
                  .Size(216, 186)
                  .Align(TopCenter)
                  .OffsetY(28)
                  .Children({
                      Rows(ListOf(&names_).Cell(210, 60).Visible(1, 3).Bar(3).FillSelection().OneTouch())
                          .Centered()
                          .ShownIf(&listVisible_)
                          .Children({Row()}),
                      Part(&parts_Dialogue_, {.keptWhenHidden = true}).Size(226, 62).Centered().HiddenIf(&listVisible_),
                  }),
          }),
      });
}

// A cost of 0 hides the price plate, as happens for widening the grounds, which has no area to
// take a cost from.
Element SubFormInfraList::Row() {
  return Group().Size(210, 60).Children({
      Label(&categoryNames_).Size(124, 15).FitWidth().Offset(82, 6),
      Label(&names_).Align(TopRight).Offset(-5, 24).Font(9).TextAlign(TopRight),
      PricePlate([this](int row) { return MoneyDigits(costs_[row]); }, &numImgIds_, 2)
          .Align(TopRight)
          .Offset(-5, 40)
          .ShownIf([this](int row) { return costs_[row] > 0; }),
      NineSlice(R::Window::IMG_NINE_SLICE_21A)
          .Size(73, 55)
          .Offset(3, 2)
          .Children({
              Sprite(R::Thumbnail::SEB_THUMB).Image(&thumbnailImgIds_).Scale(90).Offset(2, 2),
              Sprite(R::Com::SEB_NEW).Scale(150).Offset(75, 23).ShownIf(&isNews_).Blink(kBlinkPeriod),
          }),
      Line(Rgb(218, 243, 255)).Size(209, 0).Align(BottomLeft),
      Recommendation().Align(BottomLeft).Offset(2, -4).ShownIf(&recommendedVisibles_),
  });
}

}  // namespace merrow
