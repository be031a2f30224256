/*
 * Lays out the list of staff houses, with the place on the left of a line and whoever lives there
 * on the right. Lambdas look up rows_ by the row they are given, so a derived class fills rows_
 * and the text fields and need not touch the layout. With no rows, the dialogue part takes the
 * place of the lines.
 */
#include "screens/staff/SubFormStaffList.h"

#include "R/Building.h"
#include "R/Window.h"
#include "park/components/ComponentSupport.h"
#include "park/tables/ChipData.h"
#include "park/world/Entity.h"
#include "screens/build/WorksWindow.h"
#include "screens/hud/Parts_DialogueSub.h"
#include "screens/staff/StaffElements.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;
using namespace staff;

namespace {

// x counts from the window's centre, so -50 and 50 place the two headings evenly on either side.
Element Caption(const String& text, int x) {
  return Label(text).Align(TopCenter).Offset(x, 35).Color(kCaptionBlue).TextAlign(TopCenter);
}

}  // namespace

SubFormStaffList::SubFormStaffList(int serialNumber) : StaffHouseForm(serialNumber) {}

// Defined here because the header only forward-declares Parts_DialogueSub, while this file has the
// full type for the Ref that is destroyed.
SubFormStaffList::~SubFormStaffList() = default;

// Six lines of 20 take 120 of the panel's 130. explain_ has two places, chosen by explainVisible_
// and helpVisible_: a box of 204 by 30 with line spacing, and a strip of 187 by 11 beside the
// assistant's face.
Layout SubFormStaffList::Declare() {
  return Layout()
      .SoftKeys(SOFT::BUILDING, SOFT::MODORU)
      .Children({
          WorksWindow(u"キャスト")
              .ShownIf(&windowVisible_)
              .Children({
                  Caption(u"場所", -50),
                  Caption(u"名前", 50),
                  NineSlice(R::Window::IMG_NINE_SLICE_00)
                      .Size(214, 130)
                      .Align(TopCenter)
                      .OffsetY(51)
                      .Children({
                          Rows(ListOf(&rows_).Cell(208, 20).Visible(1, 6).FillSelection().InitialSelection(
                                   &initialSelectedId_))
                              .Centered()
                              .OffsetX(-1)
                              .Children({StaffHalf(), PlaceHalf()}),
                          Part(&parts_Dialogue_, {.keptWhenHidden = true})
                              .Size(226, 62)
                              .Align(MiddleLeft)
                              .OffsetX(7)
                              .ShownIf([this] { return rows_.IsEmpty(); }),
                      }),
                  Text(&explain_)
                      .Size(204, 30)
                      .Align(BottomCenter)
                      .OffsetY(-4)
                      .Font(11)
                      .LineSpace(5)
                      .TextAlign(Center)
                      .ShownIf(&explainVisible_),
                  Group()
                      .Size(220, 30)
                      .Align(BottomCenter)
                      .OffsetY(-4)
                      .ShownIf(&helpVisible_)
                      .Children({
                          AssistantFace(25, -2).Align(BottomRight).Offset(-2, -4),
                          Text(&explain_).Size(187, 11).Centered().OffsetX(-11).Font(11).TextAlign(Center),
                      }),
              }),
      });
}

Element SubFormStaffList::PlaceHalf() {
  const auto picture = [this](int row) { return ChipRowOf(*rows_[row].house).imgId; };
  // The same test hides one picture and shows the other, so a row has exactly one: a sprite at
  // scale 24 for this sheet, or House at 40 for the rest.
  const auto isLarge = [this](int row) { return ChipRowOf(*rows_[row].house).sebId == R::Building::SEB_OBJ_2_2; };
  return Box({Rgb(0, 187, 255)})
      .Size(98, 18)
      .Offset(1, 1)
      .Children({
          House(picture).Offset(21, 15).Scale(40).HiddenIf(isLarge),
          Sprite(R::Building::SEB_OBJ_2_2).Image(picture).Offset(18, 17).Scale(24).ShownIf(isLarge),
          Text([this](int row) { return rows_[row].houseName; })
              .Size(68, 12)
              .Align(MiddleLeft)
              .OffsetX(28)
              .TextAlign(MiddleLeft),
          PointIcon(std::bind_front(&SubFormStaffList::CardAt, this)).OffsetY(1),
      });
}

// The figure's origin at 22 lies 4 below the bottom of its 18-high box, so Clips is needed to cut
// off what hangs out. The name starts at 121, 2 past the box's end at 119, and its 87 reach 208,
// the width of a cell.
Element SubFormStaffList::StaffHalf() {
  return Group().Size(209, 20).Children({
      Box({Rgb(24, 152, 30), Rgb(143, 255, 167)})
          .Size(18, 18)
          .Offset(101, 1)
          .Clips()
          .ShownIf([this](int row) { return CardAt(row).staff != nullptr; })
          .Children({
              Figure([this](int row) { return CardAt(row).charaImgId; }).Offset(9, 22),
          }),
      Text([this](int row) { return rows_[row].staffName; })
          .Size(87, 12)
          .Align(MiddleLeft)
          .OffsetX(121)
          .TextAlign(MiddleLeft),
      ReplaceMarker(50, 128).Size(110, 20).Align(MiddleRight),
  });
}

}  // namespace merrow
