#include "screens/attractions/SubFormFacilityInfo.h"

#include "R/Icon.h"
#include "R/Num.h"
#include "R/Thumbnail.h"
#include "R/Window.h"
#include "screens/attractions/InformationElements.h"
#include "screens/attractions/Parts_BonusInfoSub.h"
#include "screens/attractions/Parts_LevelGaugeSub.h"
#include "screens/attractions/Parts_SpecialsSub.h"
#include "screens/attractions/PopularityPlate.h"
#include "ui/forms/FormManager.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

namespace {

// A figure of money with its caption between its icon and the figure, which ends a little inside the row's right end.
// Both rows' figures end at that one place.
Element MoneyRow(const Ref<OneSize>& captionSize, int y, Element icon, const String& caption, const int* amount,
                 int digits = -1, int captionEnd = kRowCaptionEnd) {
  return Group().Size(116, 20).Offset(106, y).Children({
      RowCaption(captionSize, caption, captionEnd),
      icon,
      Number(R::Num::SEB_NUM_8X10, [amount] { return MoneyDigits(*amount); }).Image(digits).Align(TopRight).Offset(-2, 6),
  });
}

// A measure's bar: its caption on the left, its figures, and the unit against the inside of the bar's right end, in
// room for the wider of its spellings (two full-width letters at font 8). The figures are placed as if the unit stood
// at its natural place, two pixels after them, and are moved left so that they end a gap before the unit's room.
constexpr int kMeasureBarWidth = 108, kMeasureBarHeight = 20;
constexpr int kUnitInset = 2, kUnitRoom = 15, kUnitGap = 4;
constexpr int kNaturalUnitX = 95, kNaturalUnitGap = 2;
constexpr int kFiguresShift = kNaturalUnitX - kNaturalUnitGap - (kMeasureBarWidth - kUnitInset - kUnitRoom - kUnitGap);

// The point's icon stands left of the name's box, which begins a pixel after it and ends before the popularity plate.
constexpr int kPointIconX = 6, kPointIconWidth = 16;
constexpr int kNameBoxLeft = kPointIconX + kPointIconWidth + 1, kNameBoxRight = 139;
// The level gauge's pips run leftwards from their first, whose cell this moves from the frame's border to a pixel inside
// the picture.
constexpr int kGaugeIntoPicture = -11;

Element MeasureRow(int y, const String& caption, std::initializer_list<Element> figures) {
  return Picture(R::Window::IMG_ATTRACTION_INFO_BACK)
      .Size(kMeasureBarWidth, kMeasureBarHeight)
      .Unscaled()
      .Align(TopRight)
      .Offset(-14, y)
      .Children({
          Text(u"マス")
              .Size(kUnitRoom, 14)
              .Align(TopRight)
              .Offset(-kUnitInset, 5)
              .Font(8)
              .Color(0, 112, 192)
              .TextAlign(MiddleRight),
          Text(caption).Size(41, 15).Offset(7, 7).Font(10).White(),
          Group().Size(kMeasureBarWidth, kMeasureBarHeight).OffsetX(-kFiguresShift).Children(figures),
      });
}

Element HeightFigure(Bound<String> text) {
  return Number(R::Num::SEB_NUM_10X10, std::move(text), {.padding = -1}).Image(R::Num::IMG_NUM_10X10_Y);
}

}  // namespace

Layout SubFormFacilityInfo::Declare() {
  return Layout().Pages().States(MAX_ID).NoOpeningEffect().NoFinishProduction().FirstFocus(BUTTON0).Children({
      Window({.title = &title_, .pageNumber = true})
          .Size(kScreenWindowWidth, kScreenWindowHeight)
          .OffsetY([] { return WindowOffsetY(); })
          .Children({
              InformationPanel().Children({
                  TopTab().NotOnFrames({Bonus}),
                  Part(&parts_BonusInfo_, {.keptWhenHidden = true}).Size(219, 136).Centered().OnFrames({Bonus}),
              }),
              NameBox(),
              PopularityPlate(&popularity_, isZone_ ? R::Num::IMG_NUM_8X10_Y : R::Num::IMG_NUM_8X10_Y_A)
                  .ShownIf(&popularityVisible_),
              Sprite(R::Icon::SEB_ICO16X16_POINT)
                  .Offset(kPointIconX, 32)
                  .Frame(&pointIconFrame_)
                  .ShownIf(&pointIconVisible_),
              BottomButton(settingButton_, kSettingKey, -55).Id(BUTTON0).Focus({.IsForceNextPageOnTouchLeft = true}),
              BottomButton(researchButton_, kResearchKey, 55).Id(BUTTON1).Focus({.IsForcedNextPageOnTouchRight = true}),
              ClosedPlate().ShownIf(&closedVisible_),
              InformationTabs(),
          }),
      DebugBox(),
  });
}

Element SubFormFacilityInfo::TopTab() {
  return Group().Size(227, 139).Children({
      Part(&parts_Specials_).Size(219, 50).Offset(4, 86),
      Thumbnail(),
      MeasureRow(38, u"広さ",
                 {Number(R::Num::SEB_NUM_8X10, &range_).Image(R::Num::IMG_NUM_8X10_Y).Align(TopRight).Offset(-15, 7)})
          .ShownIf(&rangeVisible_),
      // "k" is the slash.
      MeasureRow(isZone_ ? 57 : 56, u"高さ",
                 {
                     HeightFigure([this] { return Concat(height_, "k"); })
                         .Align(TopRight)
                         .Offset(-29, 12)
                         .TextAlign(MiddleRight),
                     HeightFigure(&maxHeight_).Offset(78, 12).TextAlign(MiddleLeft),
                 })
          .ShownIf(&heightVisible_),
      MoneyRow(captionSize_, 3, Picture(R::Icon::IMG_ICO16X16_TICKET).Size(16, 16).OffsetY(3), u"ﾁｹｯﾄ代", &ticketFee_)
          .ShownIf(&ticketFeeVisible_)
          .NotOnFrames({Closed}),
      // The caption's box is too narrow beside its coin and the figure to add "a day".
      MoneyRow(captionSize_, 21, Picture(R::Icon::IMG_ICO32X32_OKANE).Size(32, 32).Offset(-8, -5), u"維持費", &upkeep_,
               R::Num::IMG_NUM_8X10_GRAY, kUpkeepCaptionEnd),
  });
}

Element SubFormFacilityInfo::Thumbnail() {
  return NineSlice(R::Window::IMG_NINE_SLICE_21)
      .Size(97, 76)
      .Offset(4, 3)
      .Children({
          Gradient(Rgb(65, 215, 253), Rgb(183, 241, 254), 2).Size(94, 74).Centered(),
          Gradient(Rgb(25, 151, 252), Rgb(81, 221, 253), 2)
              .Size(94, 13)
              .Align(BottomCenter)
              .OffsetY(-1)
              .Children({
                  Text(u"所持数").Size(41, 15).Offset(38, 2).Font(9).Color(kInk).ShownIf(&stockVisible_),
                  Number(R::Num::SEB_NUM_8X10, &stockNum_).Align(TopRight).Offset(-3, 1).ShownIf(&stockVisible_),
              }),
          Sprite(R::Thumbnail::SEB_THUMB).Size(78, 58).Align(TopCenter).OffsetY(3).Image(&thumbnailImgId_),
          Sprite(R::Icon::SEB_ICO16X16_SEASON00).OffsetX(-1).Frame(&seasonIconSebFrame_).ShownIf(&seasonIconVisible_),
          LevelBadge(&level_),
          // Under the level badge, the first pip a pixel inside the picture's right edge and the others towards its middle.
          Part(&parts_LevelGauge_).Size(35, 16).Align(TopRight).Offset(kGaugeIntoPicture, 16),
      });
}

Element SubFormFacilityInfo::NameBox() {
  const FocusRules turnsPages{
      .IsEnableMoveToOtherFocus = kUpAndDown, .IsForcedNextPageOnTouchRight = true, .IsForceNextPageOnTouchLeft = true};
  return Group()
      .Id(NAME)
      .Size(kNameBoxRight - kNameBoxLeft, 20)
      .Offset(kNameBoxLeft, 29)
      .Touch(kNameKey)
      .TouchMargin(10, 5)
      .Focus(turnsPages)
      .Children({
          Box({Rgb(30, 184, 236), Rgb(219, 243, 254)})
              .Size(kNameBoxRight - kNameBoxLeft, 20)
              .ShownIf(&nameEditVisible_),
          Text(&name_)
              .Size(kNameBoxRight - kNameBoxLeft - 5, 15)
              .Align(MiddleLeft)
              .OffsetX(4)
              .Color(kInk)
              .TextAlign(MiddleLeft),
      });
}

Element SubFormFacilityInfo::BottomButton(const Button& button, Key::ID key, int dx) {
  return Picture(R::Window::IMG_BUTTON_00)
      .Size(94, 24)
      .Align(BottomCenter)
      .Offset(dx, -3)
      .ShownIf(&button.visible)
      .Button(key)
      .TouchIf(&button.enabled)
      .TouchMargin(5, 10, 10, 10)
      .Children({
          Text(&button.text).Size(94, 21).Centered().OffsetY(-1).Color(9, 29, 58).TextAlign(Center),
      });
}

Element SubFormFacilityInfo::DebugBox() {
  const Pos portrait = isZone_ ? Pos{-49, -4} : Pos{-50, 0};
  const int landscapeY = isZone_ ? -37 : -63;
  return Box({kBlack})
      .Size(140, 40)
      .Align(BottomRight)
      .Alpha(130)
      .OffsetX([this, portrait] { return IsScreenTate() ? portrait.x : 0; })
      .OffsetY([this, portrait, landscapeY] { return IsScreenTate() ? portrait.y : landscapeY; })
      .ShownIf([this] { return popularityTextVisible_ && (isZone_ || !formMan_.IsPause()); })
      .Children({Text(&popularityText_).Size(136, 36).Centered().Font(10).White()});
}

}  // namespace merrow
