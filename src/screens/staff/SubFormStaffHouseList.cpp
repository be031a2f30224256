/*
 * Lays out the recruiting window: a scrolling grid of houses, the waiting applicants, their number
 * and a hint. The elements hold pointers to the form's fields or lambdas that capture it, so a
 * derived class changes the picture by writing rows_, effectFrames_, hintText_ and applicantIds_,
 * without a new layout. Lambdas with a row argument serve a cell of the grid, and that row indexes
 * rows_.
 */
#include "screens/staff/SubFormStaffHouseList.h"

#include "R/Building.h"
#include "R/Effect.h"
#include "R/Num.h"
#include "R/Window.h"
#include "park/world/Entity.h"
#include "screens/build/WorksWindow.h"
#include "screens/staff/StaffElements.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;
using namespace staff;

// The queue goes through Custom because the number of figures and the gap between them vary;
// OnDrawApplicants gets the element's place and draws from there.
Layout SubFormStaffHouseList::Declare() {
  // Three columns by two rows are visible; two rows of 62 take 124 of the panel's 134, and the
  // padding 5 more.
  const ListOptions grid = ListOf(&rows_)
                               .Cell(70, 62)
                               .Visible(3, 2)
                               .Bar(7)
                               .Padding({.left = 1, .top = 2, .right = 2, .bottom = 3})
                               .InitialSelection(&initialSelectedId_)
                               .Configure([](ScrollList& list) { list.IsKeyFocusSelectEnableOverAllNum_ = true; });
  return Layout().Children({
      WorksWindow(u"キャスト")
          .ShownIf(&windowVisible_)
          .Children({
              NineSlice(R::Window::IMG_NINE_SLICE_00)
                  .Size(219, 134)
                  .Align(TopCenter)
                  .Offset(-4, 49)
                  .Alpha(234)
                  .Blend()
                  .Children({
                      Rows(grid).Centered().OffsetY(-2).Children({
                          HousePanel(),
                          ReplaceMarker(100, 200).Size(68, 60).Centered(),
                          NamePlate([this](int row) { return rows_[row].staffName; }, 64, 60),
                      }),
                  }),
              Custom([this](const OnDrawData& at) { OnDrawApplicants(at.g, at.x, at.y); })
                  .Size(36, 45)
                  .Centered()
                  .Offset(-26, -38),
              Box({kWhite})
                  .Size(220, 30)
                  .Align(BottomCenter)
                  .OffsetY(-3)
                  .Children({
                      Text(&hintText_).Size(187, 11).Offset(1, 10).Font(11).TextAlign(Center),
                      AssistantFace(26, -2).Centered().Offset(90, 2),
                  }),
              Text(u"応募者").Size(38, 10).Offset(12, 34).Font(10).Children({
                  Number(R::Num::SEB_NUM_8X10, [this] { return applicantIds_.Count(); })
                      .Offset(38, 1)
                      .TextAlign(TopLeft),
              }),
          }),
  });
}

// Builds the content of one cell. effectFrames_ must hold an entry for each row, since the sprite
// takes its frame from there; kNoSparkle keeps it blank.
Element SubFormStaffHouseList::HousePanel() {
  const CardOf card = std::bind_front(&SubFormStaffHouseList::CardAt, this);
  return CellPanel([this](int row) { return row == SelectedRow(); })
      .Size(68, 60)
      .Children({
          House(R::Building::IMG_OBJ_1_1_STAFF_HOUSE_00).Align(TopCenter).Offset(25, 40),
          Figure(Field(card, &StaffCard::charaImgId)).Centered().Offset(39, 38).StepEvery().ShownIf([this](int row) {
            // A vacant house has a card without staff, and so no figure.
            return CardAt(row).staff != nullptr;
          }),
          Box({Rgb(245, 133, 133), Rgb(235, 43, 27)})
              .Size(36, 11)
              .Children({
                  Text([this](int row) { return rows_[row].houseName; })
                      .Size(31, 12)
                      .Centered()
                      .OffsetY(-1)
                      .Font(8)
                      .White()
                      .TextAlign(Center),
              }),
          Sprite(R::Effect::SEB_DROPITEM00).Offset(32, 11).Frame(&effectFrames_),
          PointIcon(card).Offset(49, 2),
      });
}

}  // namespace merrow
