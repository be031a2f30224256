/*
 * Lays out the season's show on its stage, the list of shows below it, and the button or message
 * for the selected row. It works nothing out itself: a derived class fills the fields, and the
 * elements read them through pointers and lambdas. onAir_ decides between the filled and the empty
 * stage, and also marks its own row in the list. showDatas_ and popularityValues_ are read with
 * the same row number, so they must keep the same length and order.
 */
#include "screens/events/SubFormShowSetting.h"

#include "R/Chara.h"
#include "R/Icon.h"
#include "R/Num.h"
#include "R/Window.h"
#include "park/tables/CharaData.h"
#include "park/tables/Data.h"
#include "park/tables/PointData.h"
#include "park/tables/ShowData.h"
#include "screens/events/EventElements.h"

namespace merrow {

using namespace layout;

namespace {

// Leaves size and alignment to the caller, as the stage and the rows place the caption
// differently.
Element PopularityCaption(const String& text) { return Text(text).Font(8).White().Outline(0, 1, 178); }

// The sheet's "m" is a plus sign.
Element PopularityGain(std::function<int(int row)> value) {
  // A value of 5 becomes "m5" and is drawn as +5. The value is asked for by row; the stage, which
  // has no rows, ignores the argument.
  return Number(R::Num::SEB_NUM_10X10, [value](int row) { return Concat("m", value(row)); }, {.padding = -3})
      .Image(R::Num::IMG_NUM_10X10_Y)
      .Align(MiddleRight)
      .TextAlign(MiddleLeft);
}

}  // namespace

Layout SubFormShowSetting::Declare() {
  // Three rows of 20 from y = 70 end at 130, four above the description's strip at 134. Selecting
  // a row only chooses it; kDecideKey on the button below is what acts on the choice.
  const ListOptions shows = ListOf(&showDatas_)
                                .Cell(210, 20)
                                .Visible(1, 3)
                                .Bar(2)
                                .FillSelection()
                                .KeepTopSelection()
                                .InitialSelection(&initialSelected_)
                                .Configure([](ScrollList& list) { list.IsEnableInputBySelectButton = false; });
  // The button at y = 189 and the error text at 192 share one place, so buttonVisible_ and
  // errorVisible_ must not both be true. The title on the stage reads onAir_ without a test of its
  // own and depends on the ShownIf beside it.
  return Layout()
      .SoftKeys(SOFT::NONE, SOFT::OK)
      .Children({
          ScreenWindow({.title = u"舞台の内容設定"})
              .Children({
                  NineSlice(R::Window::IMG_NINE_SLICE_00)
                      .Size(227, 153)
                      .Align(TopCenter)
                      .Offset(1, 29)
                      .Children({
                          Box({Rgb(95, 101, 103)}).Size(213, 43).Align(TopCenter).Offset(-1, 22).Children({Stage()}),
                          Text([this] { return onAir_->name; })
                              .Size(115, 13)
                              .Offset(109, 6)
                              .Font(10)
                              .TextAlign(MiddleLeft)
                              .ShownIf(&onAir_),
                          Clip().Size(107, 18).Offset(1, 3).Children({
                              SeasonBanner().Offset(-5, -2).Children({
                                  Text(u"<0>のショー", [this] { return SeasonName(); })
                                      .Size(72, 13)
                                      .Offset(25, 4)
                                      .Font(10)
                                      .White()
                                      .TextAlign(MiddleLeft),
                              }),
                          }),
                          Rows(shows).Offset(5, 70).Children({Row()}),
                          NineSlice(R::Window::IMG_NINE_SLICE_23A)
                              .Size(227, 24)
                              .OffsetY(134)
                              .Children({
                                  Text(&description_)
                                      .Size(215, 17)
                                      .Centered()
                                      .Font(9)
                                      .White()
                                      .TextAlign(Center)
                                      .ShownIf(&infoVisible_),
                              }),
                      }),
                  SeasonTabs([](int season) { return ShowData::GetShowId(season) >= 0; }).Offset(20, -22),
                  Picture(R::Window::IMG_BUTTON_00)
                      .Size(94, 24)
                      .Align(TopCenter)
                      .OffsetY(189)
                      .ShownIf(&buttonVisible_)
                      .Button(kDecideKey)
                      .TouchMargin(50, 20, 50, 30)
                      .Children({
                          Text(&buttonText_).Size(89, 17).Centered().OffsetY(-1).Font(10).TextAlign(Center),
                      }),
                  Text(&errorText_)
                      .Size(185, 19)
                      .Align(TopCenter)
                      .OffsetY(192)
                      .Font(10)
                      .Color(255, 0, 0)
                      .Outline(255, 255, 255)
                      .TextAlign(Center)
                      .ShownIf(&errorVisible_),
              }),
      });
}

Element SubFormShowSetting::Stage() {
  // Frame 1 is the stage with a show and frame 0 the empty one. The label for the empty stage and
  // the group with the cast switch on the same pointer, so exactly one of them is shown.
  return Sprite(R::Window::SEB_SHOWSETTING_BG)
      .Frame([this] { return onAir_ ? 1 : 0; })
      .Size(211, 41)
      .Centered()
      .Clips()
      .Children({
          Label(u"未設定").Centered().Font(11).White().TextAlign(Center).HiddenIf(&onAir_),
          Group().ShownIf(&onAir_).Children({
              Custom([this](const OnDrawData& at) { OnDrawCasts(at.g, at.x, at.y); }).Offset(3, 16),
              Sprite(R::Icon::SEB_ICO16X16_POINT).Frame([this] {
                // onAir_ may be null, and it is the surrounding group's ShownIf that keeps this
                // from being reached then.
                return PointData::GetSebFrameByType(onAir_->pointType);
              }),
              Group()
                  .Size(58, 12)
                  .Offset(16, 1)
                  .ShownIf([this] { return selectedPopularity_ > 0; })
                  .Children({
                      PopularityCaption(u"人気").Size(36, 12).OffsetY(1).TextAlign(Center),
                      PopularityGain([this](int) { return selectedPopularity_; }).OffsetX(-23),
                  }),
          }),
      });
}

Element SubFormShowSetting::Row() {
  // Compares addresses, so showDatas_ and onAir_ must both point into the same table; a copy of a
  // show would never match. With a null onAir_ no row is marked.
  const auto isOnAir = [this](int row) { return showDatas_[row] == onAir_; };
  // The gain spans x = 162 to 207 and the plate of the show on air 168 to 209, so the two would
  // overlap. HiddenIf drops the gain on that row, and a gain of zero or less is not shown on the
  // others.
  return Group().Size(210, 20).Children({
      Box({Rgb(24, 152, 30), Rgb(143, 255, 167)})
          .Size(18, 18)
          .Offset(1, 1)
          .Clips()
          .Children({
              Sprite(R::Chara::SEB_SUBFORM_WAITING_RIGHT).Offset(9, 22).Image([this](int row) {
                // The sprite's position is at y = 22, below the box's height of 18, and Clips()
                // cuts off whatever falls outside.
                return Data::Chara[showDatas_[row]->mainCharaId].imgId;
              }),
          }),
      Sprite(R::Icon::SEB_ICO16X16_POINT).Offset(146, 2).Frame([this](int row) {
        // Uses the same frame lookup as the stage, so a show has the same point icon in both
        // places.
        return PointData::GetSebFrameByType(showDatas_[row]->pointType);
      }),
      Text([this](int row) { return showDatas_[row]->name; }).Size(126, 11).Offset(20, 5).Font(11),
      Group()
          .Size(45, 12)
          .Align(MiddleRight)
          .OffsetX(-3)
          .HiddenIf(isOnAir)
          .ShownIf([this](int row) { return popularityValues_[row] > 0; })
          .Children({
              PopularityCaption(u"人気 ").Size(32, 12).Align(MiddleRight).OffsetX(-26).TextAlign(MiddleRight),
              PopularityGain([this](int row) { return popularityValues_[row]; }).OffsetX(-26),
          }),
      Picture(R::Window::IMG_CUSTOMER_STATUS_BG)
          .Size(41, 18)
          .Offset(168, 1)
          .ShownIf(isOnAir)
          .Children({
              Label(u"公演中").Centered().Font(10).White().TextAlign(Center),
          }),
  });
}

}  // namespace merrow
