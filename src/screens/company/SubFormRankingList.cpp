/*
 * Declares a scrolling list whose single row element is repeated for each entry of names_. Texts
 * and flags come from parallel lists read at the row's index, so a derived form must fill them in
 * step and in ranking order. myParkIndex_ both selects the row shown at the start and highlights
 * it. The guests in a row are painted by the derived form through OnDrawChara.
 */
#include "screens/company/SubFormRankingList.h"

#include "R/Icon.h"
#include "R/Num.h"
#include "R/Uisozai.h"
#include "R/Window.h"
#include "screens/company/Festivities.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

namespace {

// Binds the whole list, and each row shows its own entry. The callers add size, position and
// colour.
Element Figure(const List<String>* texts) { return Text(texts).Font(10).TextAlign(MiddleLeft); }

// The place is worked out from the row and not stored: row 0 shows 1 and the crown for place 1.
// This holds only while the lists are in ranking order.
Element PlacePlate() {
  // The plate stands on white, also in the player's highlighted row.
  return Group().OffsetY(1).Size(60, 30).Children({
      Box({kWhite}).Size(60, 30),
      Picture(R::Uisozai::IMG_RANKING_LIST_BG).Size(60, 30),
      Picture(Pack::UISOZAI, [](int row) { return CrownImage(row + 1); }).Size(60, 30).ShownIf([](int row) {
        // Rows from kCrownedPlaces on keep the plate and the number but have no crown.
        return row < kCrownedPlaces;
      }),
      Number(R::Num::SEB_NUM_8X10, [](int row) { return row + 1; })
          .Image(R::Num::IMG_NUM_8X10_Y)
          .Offset(16, 10)
          .TextAlign(Center),
  });
}

}  // namespace

// Four rows of 45 take 180 of the panel's 186 in height, and a row of 215 with the bar of 5 fills
// its width of 220. A change to the cell size has to be made in Row too, which repeats 215 by 45.
Layout SubFormRankingList::Declare() {
  return Layout()
      .NoFinishProduction()
      .SoftKeys(SOFT::NONE, SOFT::NEXT)
      .Children({
          ScreenWindow({.title = &title_})
              .Touch(Key::ID::_0)
              .Children({
                  NineSlice(R::Window::IMG_NINE_SLICE_00)
                      .Size(220, 186)
                      .Align(TopCenter)
                      .Offset(-4, 28)
                      .Children({
                          Rows(ListOf(&names_)
                                   .Cell(215, 45)
                                   .Visible(1, 4)
                                   .Bar(5)
                                   .KeysScroll()
                                   .NoFocus()
                                   .InitialSelection(&myParkIndex_))
                              .Centered()
                              .Offset(-1, -1)
                              .Children({Row()}),
                      }),
              }),
      });
}

// The highlight comes first so that the rest of the row lies over it. With myParkIndex_ at -1 no
// row matches and none is highlighted. The guests' frame is hidden where charaVisibles_ is false,
// and it clips, so a long line of guests is cut at its edges. The lambda calls the virtual
// OnDrawChara, which is how the derived form's drawing gets into the row. logTexts_ needs entries
// only while logVisible_ is set.
Element SubFormRankingList::Row() {
  return Group().Size(215, 45).Children({
      Box({Rgb(247, 213, 0)}).Size(215, 45).ShownIf([this](int row) { return row == myParkIndex_; }),
      NineSlice(R::Window::IMG_NINE_SLICE_21A)
          .Offset(148, 2)
          .Size(64, 30)
          .Clips()
          .ShownIf(&charaVisibles_)
          .Children({
              Custom([this](const OnDrawData& at) { OnDrawChara(at); }).Offset(33, 27).Size(36, 45),
              Picture(R::Uisozai::IMG_RANKING_REGULAR)
                  .OffsetY(-3)
                  .Size(30, 20)
                  .Children({
                      Label(u"常連客").Centered().Font(6).White().TextAlign(Center),
                  }),
          }),
      Picture(R::Icon::IMG_ICO12X12_RANKING_HEART)
          .Offset(166, 32)
          .Size(12, 12)
          .Children({
              Figure(&params2_).Size(34, 10).Align(MiddleLeft).OffsetX(13).Color(255, 0, 0),
          }),
      PlacePlate(),
      Text(&names_).Offset(37, 2).Size(110, 14).Font(11).TextAlign(MiddleLeft),
      Picture(R::Icon::IMG_ICO12X12_RANKING_VISITORS)
          .Offset(8, 32)
          .Size(12, 12)
          .Children({
              Figure(&params0_).Size(52, 12).OffsetX(12).Color(120, 120, 120),
          }),
      Picture(R::Icon::IMG_ICO32X32_OKANE)
          .Offset(66, 22)
          .Size(32, 32)
          .Children({
              Figure(&params1_).Size(73, 12).Offset(27, 10).Color(117, 117, 117),
          }),
      Text(&logTexts_)
          .Offset(36, 14)
          .Size(109, 18)
          .Font(7)
          .LineSpace(2)
          .Color(0, 137, 214)
          .TextAlign(MiddleLeft)
          .ShownIf(&logVisible_),
      Line(Rgb(148, 222, 255)).Size(215, 0).Align(BottomLeft),
  });
}

}  // namespace merrow
