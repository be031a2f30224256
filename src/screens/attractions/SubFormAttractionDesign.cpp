/*
 * Lays out a horizontal strip of cards, two in view, one for each entry of designs_. A card finds
 * its vehicle through VehicleAt, which turns the cell number into a design index and looks that up
 * in the attraction. A derived class must set attraction_ and designs_ before the layout is used.
 */
#include "screens/attractions/SubFormAttractionDesign.h"

#include "R/Com.h"
#include "R/Window.h"
#include "park/tables/AttractionData.h"
#include "park/tables/VehicleData.h"
#include "screens/attractions/VehiclePicture.h"
#include "ui/forms/FormUtil.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

Layout SubFormAttractionDesign::Declare() {
  constexpr int kHeight = 156;
  // The strip opens on the design in use. With designs_ {2, 5} and a VehicleIndex of 5 it selects
  // cell 1, and without an attraction it passes -1 for no selection.
  const ListOptions strip =
      ListOf(&designs_)
          .Horizontal()
          .Cell(95, 74)
          .Visible(2, 1)
          .Bar(4, ScrollList::kOrangeBar)
          .Padding({10, 7, 11, 6})
          .Loop(ScrollList::LoopKindByButtonId::NOT_SCROLL)
          .Leave(kNoDirection)
          .InitialSelection([this] { return attraction_ ? designs_.IndexOf(attraction_->VehicleIndex) : -1; });
  return Layout().Children({
      Window({.title = u"デザインを変更", .picture = R::Window::IMG_ATTRACTION_DESIGN_WINDOW, .titleY = 20})
          .Size(219, kHeight)
          .OffsetY([] { return FormUtil::WindowOffsetY(kHeight); })
          .Children({
              Rows(strip).Align(TopCenter).OffsetY(46).Children({Cell()}),
          }),
  });
}

Element SubFormAttractionDesign::Cell() {
  // Reads attraction_ unchecked, which holds because there are no cells without an attraction.
  const auto drawVehicle = [this](const OnDrawData& at) {
    DrawVehicle(at.g, at.x, at.y + attraction_->vehicleSettingOffsetY, VehicleAt(at.id), at.flipMode);
  };
  // The comparison doubles as the frame number: 1 for the selected card, 0 for the others. The
  // vehicle's clip leaves a pixel of the card free at the left and top.
  return Sprite(R::Window::SEB_ATTRACTION_DESIGN_BG)
      .Size(74, 61)
      .Centered()
      .OffsetY(1)
      .Frame([this](int cell) { return cell == SelectedRow(); })
      .Children({
          Clip().Size(72, 57).Offset(1, 1).Children({Custom(drawVehicle).Size(48, 62).Offset(35, 35)}),
          Box({kBlack}).Size(74, 12).Centered().OffsetY(24).Alpha(111).Children({
              Text([this](int cell) { return VehicleAt(cell).name; })
                  .Size(74, 10)
                  .Centered()
                  .OffsetY(-1)
                  .Font(8)
                  .White()
                  .TextAlign(Center),
          }),
          Sprite(R::Com::SEB_NEW).Offset(3, 5).ShownIf([this](int cell) { return VehicleAt(cell).isNew(); }),
      });
}

const VehicleData& SubFormAttractionDesign::VehicleAt(int cell) const {
  return Require(attraction_->GetVehicleData(designs_[cell]));
}

}  // namespace merrow
