/*
 * Draws one season's events as a list with four rows in view, below a picture of the park that
 * carries the selected event's title, venues and rating. A derived class supplies the values; the
 * elements point at its fields, so new values appear without a new layout. Row data is kept in
 * parallel columns, one list for each property, and these must be equally long whenever the rows
 * are drawn.
 */
#include "screens/events/SubFormEventList.h"

#include "R/Com.h"
#include "R/Icon.h"
#include "R/Moji.h"
#include "R/Num.h"
#include "R/Window.h"
#include "park/tables/DialogData.h"
#include "screens/build/Prices.h"
#include "screens/events/EventElements.h"
#include "screens/events/Parts_EventVenuesSub.h"

namespace merrow {

using namespace layout;

// Selecting an event dims the park picture from kOpaque to 192 and brings in the title bar. The
// rating sprite has no condition of its own, so rankFrame_ must hold a valid frame even when
// nothing is selected, and kNoRating serves for that. Clearing windowVisible_ hides the window
// while the form itself lives on.
Layout SubFormEventList::Declare() {
  constexpr int kDimmed = 192;
  const auto isEmpty = [this] { return names_.IsEmpty(); };
  // The number of rows comes from names_; the other columns are looked up with the row it gives.
  // When names_ is empty, a message takes the place of the rows.
  const ListOptions events = ListOf(&names_)
                                 .Cell(210, 21)
                                 .Visible(1, 4)
                                 .Bar(2)
                                 .FillSelection()
                                 .Padding({.left = 1, .top = 1, .right = 1})
                                 .Leave({false, false, false, false})
                                 .KeepTopSelection();
  return Layout().Pages().Children({
      ScreenWindow({.title = &title_})
          .ShownIf(&windowVisible_)
          .Children({
              NineSlice(R::Window::IMG_NINE_SLICE_00)
                  .Size(224, 186)
                  .Align(TopCenter)
                  .Offset(-1, 27)
                  .Children({
                      Picture(Pack::EV, &parkImgId_)
                          .Size(206, 93)
                          .Align(TopCenter)
                          .OffsetY(3)
                          .Alpha([this] { return selected_ ? kDimmed : kOpaque; })
                          .Children({
                              Gradient(Rgb(38, 152, 249), Rgb(76, 205, 250), 2)
                                  .Size(206, 15)
                                  .ShownIf(&selected_)
                                  .Children({
                                      Text(&eventName_)
                                          .Size(172, 12)
                                          .Centered()
                                          .White()
                                          .Outline(42, 101, 173)
                                          .TextAlign(Center),
                                  }),
                          }),
                      Part(&parts_EventVenues_, {.keptWhenHidden = true}).Size(212, 80).Centered().Offset(6, -34),
                      Sprite(R::Moji::SEB_RANK_2X).Frame(&rankFrame_).Offset(6, 1),
                      Rows(events).Align(BottomCenter).Offset(-4, -5).HiddenIf(isEmpty).Children({Row()}),
                      Text(DialogData::Get(DialogData::EventListEmpty))
                          .Size(216, 80)
                          .Align(BottomCenter)
                          .OffsetY(-6)
                          .LineSpace(6)
                          .TextAlign(Center)
                          .ShownIf(isEmpty),
                  }),
          }),
  });
}

// A row reads the same place in each column, so a column shorter than names_ would be read past
// its end. The price goes through a callback because MoneyDigits has to convert it, while the
// other columns are bound directly. The new mark, the crown and the running banner are independent
// flags and may show together.
Element SubFormEventList::Row() {
  return Group().Size(210, 21).Children({
      Group().Size(216, 20).Centered().Children({
          Sprite(R::Icon::SEB_ICO16X16_POINT).Frame(&pointFrames_).Size(16, 16).Centered().OffsetX(-97),
          Text(&names_).Size(107, 15).Align(MiddleLeft).OffsetX(20).Font(11).Color(&nameColors_).TextAlign(MiddleLeft),
          Number(R::Num::SEB_NUM_8X10, [this](int row) { return MoneyDigits(costs_[row]); })
              .Image(&costImgIds_)
              .Align(MiddleRight)
              .Offset(-6, -4)
              .TextAlign(TopRight),
          // On the point icon's shoulder, clear of the name.
          Sprite(R::Com::SEB_NEW).Offset(1, 1).ShownIf(&isNews_).Blink(),
          Box({Rgb(230, 55, 55)})
              .Size(56, 12)
              .Align(TopRight)
              .OffsetX(-9)
              .ShownIf(&beingHeldVisibles_)
              .Blink()
              .Children({
                  Text(u"開催中").Size(52, 11).Centered().Font(11).White().TextAlign(Center),
              }),
      }),
      Picture(R::Icon::IMG_ICO32X32_CROWN).Size(32, 32).Offset(119, -5).ShownIf(&crownVisibles_),
  });
}

}  // namespace merrow
