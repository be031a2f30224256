/*
 * Lays out the grid of parade elements with the season tabs, the capacity plate, the reset button
 * and the popularity. The grid rests on lineUp_: a cell index picks the element through ElementAt,
 * and the same index asks whether it is chosen or may be toggled. Most bindings are lambdas or
 * pointers rather than values, so the picture can follow lineUp_, popularity_ and activeSeason_ as
 * they change. The course length is fixed when the screen is made.
 */
#include "screens/events/SubFormParadeSetting.h"

#include "R/Com.h"
#include "R/Icon.h"
#include "R/Num.h"
#include "R/Vehicle.h"
#include "R/Window.h"
#include "framework/graphics/Graphics.h"
#include "park/state/AppData.h"
#include "park/systems/ParadeSetting.h"
#include "park/tables/CharaData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/tables/ParadeData.h"
#include "park/tables/ParadeElementData.h"
#include "park/tables/VehicleData.h"
#include "screens/attractions/PopularityPlate.h"
#include "screens/events/EventElements.h"

namespace merrow {

using namespace layout;

// courseLength_ must stay declared before lineUp_, because members are initialised in the order of
// declaration and the capacity is worked out from it.
SubFormParadeSetting::SubFormParadeSetting()
    : courseLength_(ParadeData::GetCourseLength()), lineUp_(ParadeData::GetCapacity(courseLength_)) {}

Layout SubFormParadeSetting::Declare() {
  constexpr int kNoCourseText = 1;
  const bool hasCourse = courseLength_ > 0;
  // Five cells across and three down take 5 * 43 = 215 by 3 * 43 = 129, which with the offset of 2
  // and 1 stays inside the panel of 220 by 132.
  const ListOptions grid = ListOf(&lineUp_.Elements())
                               .Cell(43, 43)
                               .Visible(5, 3)
                               .Bar(5)
                               .Padding({.left = 1, .top = 1})
                               .FillSelection(kSelectionYellow, {.left = 1, .top = 1})
                               .KeepTopSelection()
                               .Configure([](ScrollList& list) { list.IsKeyFocusSelectEnableOverAllNum_ = true; });
  // The capacity plate and the text about the missing course exclude each other through hasCourse.
  // That is a plain bool, as the course length is const, while the reset button asks lineUp_
  // through a lambda because toggling can empty it.
  return Layout()
      .SoftKeys(SOFT::DATA, SOFT::OK)
      .Children({
          ScreenWindow({.title = u"パレードの編成"})
              .Children({
                  NineSlice(R::Window::IMG_NINE_SLICE_00)
                      .Size(220, 132)
                      .Align(TopCenter)
                      .Offset(-3, 51)
                      .Blend()
                      .Alpha(234)
                      .Children({
                          Rows(grid).Offset(2, 1).Children({Cell()}),
                      }),
                  CapacityPlate([this] { return lineUp_.CapacityLeft(); }, 110).Offset(7, 186).ShownIf(hasCourse),
                  Box({Rgb(67, 66, 65), Rgb(211, 211, 211)})
                      .Size(49, 17)
                      .Offset(165, 189)
                      .Touch(kResetKey)
                      .HiddenIf([this] { return lineUp_.IsEmpty(); })
                      .Children({
                          Label(u"ﾘｾｯﾄ").Centered().Font(9).TextAlign(Center),
                      }),
                  Text(DialogData::Get(DialogData::ParadeSetting, kNoCourseText))
                      .Size(222, 12)
                      .Align(BottomCenter)
                      .OffsetY(-13)
                      .Font(10)
                      .TextAlign(Center)
                      .HiddenIf(hasCourse),
                  SeasonTabs([this](int season) {
                    // The season is the tab's own, so the answer comes from that season's parade
                    // setting and not from lineUp_, which is opened for one season at a time.
                    return apdat_.GetParadeSetting(season).ParadeElementDataIds().Length() > 0;
                  }).Offset(25, -21),
                  // The number stands 3 in from the plate's right edge, on its middle.
                  PopularityPlate(
                      &popularity_, R::Num::IMG_NUM_8X10_Y_A,
                      {.captionX = 16, .iconX = -11, .numberX = 3, .numberY = 4, .numberAlign = MiddleRight}),
                  SeasonBanner().Offset(4, 28).Children({
                      Label(u"<0>のパレード", [this] { return SeasonName(); })
                          .Offset(28, 11)
                          .Font(10)
                          .White()
                          .TextAlign(MiddleLeft),
                  }),
              }),
      });
}

Element SubFormParadeSetting::Cell() {
  constexpr int kDimmed = 128, kFloatFrame = 20;
  const auto isChosen = [this](int index) { return lineUp_.IsChosen(index); };
  // elementId is a key into Data::Vehicle for a float and into Data::Chara otherwise, so the type
  // decides which table may be asked.
  const auto isFloat = [this](int index) { return ElementAt(index).type == ParadeElementType::Float; };
  // An element that cannot be toggled is dimmed, and the digits of its cost turn red. Both ask
  // CanToggle, so the two signs agree.
  const auto brightness = [this](int index) { return lineUp_.CanToggle(index) ? kOpaque : kDimmed; };
  const auto digits = [this](int index) {
    return lineUp_.CanToggle(index) ? R::Num::IMG_NUM_10X10_B : R::Num::IMG_NUM_10X10_R;
  };
  // The NEW stands on the top right corner; beside the season's mark when that takes the corner, so both read whole.
  constexpr int kClipSize = 40, kMarkSize = 16, kNewWidth = 19, kNewX = 20;
  const auto suits = [this](int index) { return ElementAt(index).season == activeSeason_; };
  // With the season's mark, x is 40 - 16 - 19 = 5 and the NEW ends at 24, just where the mark
  // begins. Without it, 20 + 19 = 39 leaves one pixel to the clip's edge.
  const auto newX = [suits](int index) { return suits(index) ? kClipSize - kMarkSize - kNewWidth : kNewX; };
  return Group().Size(43, 43).Children({
      Sprite(R::Window::SEB_PARADE_WINDOW_BG)
          .Frame(isChosen)
          .Offset(2, 2)
          .Darken()
          .Alpha(brightness)
          .Children({
              Sprite(R::Vehicle::SEB_PARADE_FLOAT_00_RIGHT)
                  .Frame(kFloatFrame)
                  .Image([this, isFloat](int index) {
                    // A character's elementId must not be looked up among the vehicles, hence -1;
                    // ShownIf hides the sprite in that case.
                    return isFloat(index) ? Data::Vehicle[ElementAt(index).elementId].imgId : -1;
                  })
                  .Offset(20, 32)
                  .Scale(50)
                  .Alpha(brightness)
                  .ShownIf(isFloat),
              Custom([this](const OnDrawData& at) { OnDrawCast(at.g, at.x, at.y, at.id); })
                  .Offset(19, 31)
                  .HiddenIf(isFloat),
          }),
      Clip().Size(kClipSize, kClipSize).Centered().Children({
          Picture(R::Window::IMG_PARADECOST_BG)
              .Size(46, 16)
              .Offset(2, 23)
              .Children({Label(u"コスト").Offset(1, 8).Font(6).White()}),
          Number(R::Num::SEB_NUM_10X10, [this](int index) { return ElementAt(index).volume; }, {.padding = -2})
              .Image(digits)
              .Offset(39, 38)
              .TextAlign(BottomRight),
          Sprite(R::Window::SEB_LEARNING).Offset(1, 1).Scale(50).ShownIf(isChosen),
          Sprite(R::Icon::SEB_ICO16X16_GOODS_COM).Size(kMarkSize, kMarkSize).Align(TopRight).ShownIf(suits),
          Sprite(R::Com::SEB_NEW).OffsetX(newX).OffsetY(1).ShownIf([this](int index) {
            // The mark belongs to the vehicle or character behind the element, not to the element
            // itself.
            return Require(ElementAt(index).GetBaseData()).isNew();
          }),
      }),
  });
}

// Takes the elementId for a character's without a check, relying on Cell to hide this drawing for
// floats. The last SetRenderMode() keeps the additive mode from reaching what is drawn next.
void SubFormParadeSetting::OnDrawCast(Graphics& g, int x, int y, int index) const {
  g.SetRenderMode(Graphics::OP_ADD, kOpaque);
  DrawPerformer(g, Data::Chara[ElementAt(index).elementId], x, y, {.frame = 4});
  g.SetRenderMode();
}

}  // namespace merrow
