/*
 * Lays out the change of post as two columns with an arrow between them and buttons to cancel or
 * to go through with it. Both columns come from Column, which binds to cards_ and houseNames_ by
 * side, so the subclass only has to fill those arrays.
 */
#include "screens/staff/SubFormStaffChange.h"

#include "R/Uisozai.h"
#include "R/Window.h"
#include "park/tables/DialogData.h"
#include "park/tables/StaffData.h"
#include "screens/build/WorksWindow.h"
#include "screens/staff/StaffElements.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;
using namespace staff;

Layout SubFormStaffChange::Declare() {
  // The columns are 113 wide and start at 1 and 113, so they share one pixel at the seam and end
  // at 226 inside the 228 wide frame.
  return Layout()
      .SoftKeys(SOFT::NONE, SOFT::NONE)
      .Children({
          WorksWindow(u"配属先変更")
              .Children({
                  NineSlice(R::Window::IMG_NINE_SLICE_00)
                      .Size(228, 158)
                      .Offset(5, 29)
                      .Children({
                          Column(0).Offset(1, 2),
                          Column(1).Offset(113, 2),
                          Picture(R::Uisozai::IMG_STAFFCHANGE_ARROW).Size(40, 40).Align(TopCenter).OffsetY(43),
                      }),
                  TextButton(u"中止する", kCancelKey).Align(BottomLeft).Offset(10, -4).TouchMargin(10, 30),
                  TextButton(u"変更する", kChangeKey).Align(BottomCenter).Offset(60, -4).TouchMargin(10, 30),
              }),
      });
}

Element SubFormStaffChange::Column(int side) {
  // The row is ignored, since each side has just one card. The return type is spelled out because
  // a lambda would otherwise return a copy, and CardOf would hand on a reference to a dead
  // temporary.
  const CardOf card = [this, side](int) -> const StaffCard& { return cards_[side]; };
  // Decides between the two looks of a column: the figure and the details group, or the vacant
  // label. The frame and the house name show in both.
  const auto isTaken = [this, side] { return cards_[side].staff != nullptr; };
  // The texts and the figure are bound by address, so cards_ and houseNames_ must stay in place
  // while the layout lives. The details stack downwards without touching: the type band covers 86
  // to 103, the range row 105 to 123 and the effect row 125 to 143, within a height of 155.
  return Box({kWhite}).Size(113, 155).Children({
      Text(&houseNames_[side]).Size(100, 15).OffsetX(3).Font(9).Color(170, 170, 170).TextAlign(MiddleLeft),
      Box({Rgb(138, 217, 244), Rgb(248, 248, 248), Rgb(186, 230, 241)})
          .Size(82, 45)
          .Align(TopCenter)
          .OffsetY(38)
          .Children({
              Gradient(Rgb(75, 217, 253), Rgb(183, 241, 254), 2)
                  .Size(78, 41)
                  .Centered()
                  .Children({
                      Figure(&cards_[side].charaImgId).Offset(41, 39).ShownIf(isTaken),
                      Label(DialogData::Get(DialogData::StaffHouseVacant))
                          .Centered()
                          .TextAlign(Center)
                          .HiddenIf(isTaken),
                  }),
          }),
      Group().Size(113, 155).ShownIf(isTaken).Children({
          Text(&cards_[side].name).Size(96, 15).Offset(16, 16).TextAlign(MiddleLeft),
          PointIcon(card).OffsetY(16),
          TypeBand(card).Align(TopCenter).OffsetY(86),
          AbilityRow(card, StaffData::PARAM_RANGE, 102, 59).Align(TopCenter).OffsetY(105),
          AbilityRow(card, StaffData::PARAM_EFFECT_VALUE, 102, 59).Align(TopCenter).OffsetY(125),
      }),
  });
}

}  // namespace merrow
