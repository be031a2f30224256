/*
 * Builds the small elements that the staff screens put together. Those that take a CardOf bind its
 * fields through Field, which calls the function again at each read, so a changed card shows
 * without a new layout. The card behind the returned reference therefore has to live as long as
 * the element. Several pieces leave their place to the caller, while NamePlate and EffectBand set
 * their own.
 */
#include "screens/staff/StaffElements.h"

#include "R/Building.h"
#include "R/Chara.h"
#include "R/Com.h"
#include "R/Icon.h"
#include "R/Num.h"
#include "R/Window.h"
#include "park/tables/StaffData.h"
#include "park/util/Define.h"
#include "ui/layout/Elements.h"

namespace merrow {

namespace staff {

using namespace layout;

Element Figure(Bound<int> charaImgId) {
  return Sprite(R::Chara::SEB_SUBFORM_WAITING_RIGHT).Size(36, 45).Image(std::move(charaImgId));
}

Element House(Bound<int> buildingImgId) {
  return Sprite(R::Building::SEB_OBJ_1_1).Size(48, 128).Image(std::move(buildingImgId)).Layer(1);
}

// The frame is only meaningful while pointIconVisible is true, so both are bound together.
Element PointIcon(const CardOf& card) {
  return Sprite(R::Icon::SEB_ICO16X16_POINT)
      .Size(16, 16)
      .Frame(Field(card, &StaffCard::pointFrame))
      .ShownIf(Field(card, &StaffCard::pointIconVisible));
}

Element AssistantFace(int x, int y) {
  // The clip stays 24 by 20 while x and y shift the sprite inside it, so they choose which part of
  // the figure is seen.
  return Clip().Size(24, 20).Children({Sprite(R::Com::SEB_CHARA02).Offset(x, y).Mirrored()});
}

Element CellPanel(Bound<bool> selected) {
  return NineSlice(Pack::WINDOW,
                   [selected](int row) {
                     return selected.At(row) ? R::Window::IMG_NINE_SLICE_17A : R::Window::IMG_NINE_SLICE_17;
                   })
      .Centered()
      .Clips();
}

Element NamePlate(Bound<String> name, int width, int textWidth) {
  // The text is 12 high on a plate of 10 and centred, so its box reaches 1 pixel past the plate
  // above and below.
  return Box({kWhite})
      .Size(width, 10)
      .Align(BottomCenter)
      .OffsetY(-4)
      .Children({
          Text(std::move(name)).Size(textWidth, 12).Centered().Font(8).Color(55, 57, 60).TextAlign(Center),
      });
}

Element TypeBand(const CardOf& card) {
  return Box({Field(card, &StaffCard::typeBoxColor)})
      .Size(102, 17)
      .Children({
          Text(Field(card, &StaffCard::typeName)).Size(98, 14).Centered().Font(10).White().TextAlign(Center),
      });
}

Element EffectBand(const CardOf& card) {
  return Box({Field(card, &StaffCard::typeBoxColor)})
      .Size(100, 20)
      .Align(TopCenter)
      .OffsetY(48)
      .Children({
          Text(Field(card, &StaffCard::effectName)).Size(100, 20).Font(10).White().TextAlign(Center),
      });
}

Element AbilityRow(const CardOf& card, int parameter, int width, int captionWidth) {
  // Any parameter other than PARAM_RANGE shows the effect value. The same parameter also picks the
  // icon's frame and the caption, so it must be a valid index into STAFF_PARAMETER_NAMES.
  const auto value = parameter == StaffData::PARAM_RANGE ? &StaffCard::range : &StaffCard::effectValue;
  // The caption text starts at 19, past the 16 pixel icon, and is 21 narrower than its box: a
  // captionWidth of 59 leaves 38 for the text, which ends at 57.
  return Box({kPlateBlue, kPlatePale})
      .Size(width, 18)
      .Children({
          Box({kPlateBlue})
              .Size(captionWidth, 18)
              .OffsetX(1)
              .Children({
                  Sprite(R::Icon::SEB_ICO16X16_STAFF).Frame(parameter).OffsetY(1),
                  Text(Define::STAFF_PARAMETER_NAMES[parameter])
                      .Size(captionWidth - 21, 15)
                      .Offset(19, 2)
                      .White()
                      .TextAlign(MiddleLeft),
              }),
          Number(R::Num::SEB_NUM_8X10, Field(card, value)).Align(TopRight).Offset(-9, 4).TextAlign(TopRight).Scale(110),
      });
}

Element TextButton(Bound<String> text, Key::ID key, int textY, int color) {
  return Picture(R::Window::IMG_BUTTON_00)
      .Size(94, 24)
      .Button(key)
      .Children({
          Label(std::move(text)).Centered().OffsetY(textY).Color(color).TextAlign(Center),
      });
}

}  // namespace staff

}  // namespace merrow
