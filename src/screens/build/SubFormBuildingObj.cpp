#include "screens/build/SubFormBuildingObj.h"

#include "R/Com.h"
#include "R/FormEditor.h"
#include "R/Num.h"
#include "R/Window.h"
#include "park/tables/ChipData.h"
#include "screens/hud/SubFormStatusBar.h"
#include "screens/hud/SubFormTimeBar.h"
#include "ui/forms/FormUtil.h"
#include "ui/layout/Elements.h"
#include "ui/widgets/NumImage.h"
#include "ui/widgets/ScrollList.h"

namespace merrow {

using namespace layout;

namespace {

constexpr int LIST_BASEY_PORTRAIT = 42, LIST_BASEY_LANDSCAPE = 29;
constexpr int kLeft = 0, kRight = 1;
constexpr int kPanelBlue = Rgb(42, 101, 173);
struct Place {
  int x, y;
};
// On a portrait screen the information panel stands just under the row of point stocks, which it would otherwise hide.
// Lying on its side it stands at the top, right of the clock: beside the status bar's strip on a view wide enough for
// both, else under the strip and above the column of point stocks. On a view too narrow for that it drops under the
// clock, right of the column.
constexpr int kPanelWidth = 218, kPanelHeight = 40, kPanelGap = 3;
constexpr Place kPanelPortrait{12, SubFormStatusBar::kPortraitPointsBottom + 1};
constexpr Place kPanelBesideStrip{SubFormTimeBar::kClockWidth + kPanelGap, 1};
constexpr Place kPanelUnderStrip{kPanelBesideStrip.x, SubFormStatusBar::kMainStripBottom + 1};

Place PanelPlace(int viewWidth) {
  if (FormUtil::IsPortrait()) return kPanelPortrait;
  const auto fitsLeftOf = [](const Place& place, int right) { return place.x + kPanelWidth + kPanelGap <= right; };
  if (fitsLeftOf(kPanelBesideStrip, SubFormStatusBar::MainStripShownLeft(viewWidth))) return kPanelBesideStrip;
  if (fitsLeftOf(kPanelUnderStrip, viewWidth)) return kPanelUnderStrip;
  return {SubFormStatusBar::LandscapePointsRight() + kPanelGap, SubFormTimeBar::kClockHeight + 1};
}

// A card is drawn at 84 % from a pixel into its cell, and its price centred 2 right of the cell's middle at 85 %. A
// price too long for that, from six figures on, shrinks until it stays inside the card's outline.
constexpr int kCardInset = 1, kCardScale = 84, kCardOutline = 1;
constexpr int kCellWidth = 52, kPriceCentre = kCellWidth / 2 + 2, kPriceScale = 85;
// Inside the chosen card's gold frame, and above the price.
constexpr int kPlateLeft = 5, kPlateTop = 5, kPlateWidth = 43, kPlateHeight = 33;

int PriceScale(const String& price) {
  const float cardWidth = static_cast<float>(R::Window::ObjWindowBg()->GetSprite(0, 0).W() * kCardScale) / 100;
  const float outline = static_cast<float>(kCardOutline * kCardScale) / 100;
  const float left = kCardInset + outline, right = kCardInset + cardWidth - outline;
  const float room = 2 * std::min(kPriceCentre - left, right - kPriceCentre);
  const float width = NumImage::Width(*R::Num::Res(), R::Num::SEB_NUM_8X10, price, {});
  return width * kPriceScale / 100 <= room ? kPriceScale : ToInt(std::floor(room * 100 / width));
}

Bound<int> Turned(int portrait, int landscape) {
  return [=] { return FormUtil::IsPortrait() ? portrait : landscape; };
}

}  // namespace

Layout SubFormBuildingObj::Declare() {
  return Layout().NoBlur().Children({
      InformationPanel(),
      Group()
          .Size(208, 94)
          .Align(BottomCenter)
          .OffsetY(Turned(-LIST_BASEY_PORTRAIT, -LIST_BASEY_LANDSCAPE))
          .HiddenIf(&isConfirmation_)
          .Children({
              Thumbnails(),
              Arrow(kLeft).Align(MiddleLeft).OffsetX(-21),
              Arrow(kRight).Align(MiddleRight).OffsetX(21),
          }),
  });
}

Element SubFormBuildingObj::InformationPanel() {
  const auto isSelected = [this] { return dispInfo_ >= 0; };
  return NineSlice(R::Window::IMG_NINE_SLICE_21)
      .Size(kPanelWidth, kPanelHeight)
      .OffsetX([this] { return PanelPlace(GetGameWidth()).x; })
      .OffsetY([this] { return PanelPlace(GetGameWidth()).y; })
      .Children({
          Gradient(Rgb(38, 152, 249), Rgb(76, 205, 250))
              .Size(215, 16)
              .Align(TopCenter)
              .OffsetY(2)
              .Children({
                  Group()
                      .Size(216, 16)
                      .OffsetY(-1)
                      .ShownIf(isSelected)
                      .Children({
                          Box({kWhite})
                              .Size(62, 15)
                              .Offset(151, 1)
                              .ShownIf(&buildNumVisible_)
                              .Children({
                                  Label(u"設置数").Offset(3, 3).Font(10).Color(kPanelBlue),
                                  Number(R::Num::SEB_NUM_8X10, [this] { return Comma(objBuildNum_); })
                                      .Align(BottomRight)
                                      .Offset(-6, -13),
                              }),
                          Text(&objName_)
                              .Size(138, 12)
                              .Align(MiddleLeft)
                              .OffsetX(8)
                              .Font(10)
                              .White()
                              .Outline(42, 101, 173),
                      }),
              }),
          Text(&objExplain_)
              .Size(204, 18)
              .Align(TopCenter)
              .OffsetY(18)
              .Font(10)
              .LineSpace(6)
              .TextAlign(Center)
              .ShownIf(isSelected),
      });
}

Element SubFormBuildingObj::Thumbnails() {
  const auto field = [this](auto member) { return [this, member](int row) { return entries_[row].*member; }; };
  const auto takesInput = [this] { return !isConfirmation_ && IsTopForm(); };
  // In the digit sheets, "o" is a times sign.
  const auto price = [this](int row) { return MoneyDigits(entries_[row].price); };
  const auto stock = [this](int row) { return Concat(u"o", entries_[row].ownNum); };
  return Rows(ListOf(&entries_)
                  .Cell(kCellWidth, 47)
                  .Visible(4, 2)
                  .Horizontal()
                  .Padding({4, 3, 3, 2})
                  .Bar(3)
                  .Clipped(ListOptions::ClipTo::Area)
                  .InputIf(takesInput)
                  .InitialSelection(0))
      .Children({
          Sprite(R::Window::SEB_OBJ_WINDOW_BG)
              .Offset(kCardInset, kCardInset)
              .Scale(kCardScale)
              .Alpha(180)
              .Frame([this](int row) { return row == dispInfo_; }),
          // The card stays translucent; the thumbnail stands on a solid plate in it, so the park does not show through.
          Picture(R::Window::IMG_OBJ_THUMB_PLATE).Offset(kPlateLeft, kPlateTop).Size(kPlateWidth, kPlateHeight).Blend(),
          Clip().Offset(2, 5).Size(48, 40).Children({Thumbnail(0), Thumbnail(1)}),
          Number(R::Num::SEB_NUM_8X10, price)
              .Offset(kPriceCentre, 38)
              .Scale([price](int row) { return PriceScale(price(row)); })
              .TextAlign(TopCenter)
              .Image([this](int row) {
                return entries_[row].isAffordable ? R::Num::IMG_NUM_8X10_B : R::Num::IMG_NUM_8X10_R;
              })
              .ShownIf([this](int row) { return entries_[row].isFound && entries_[row].ownNum > 0; }),
          Sprite(R::Com::SEB_NEW).Offset(1, 1).Blink().ShownIf(field(&Entry::isNew)),
          Number(R::Num::SEB_NUM_5X7, stock).Offset(50, 6).TextAlign(MiddleRight).ShownIf(field(&Entry::stockVisible)),
      });
}

Element SubFormBuildingObj::Thumbnail(int layer) {
  const auto column = [this](int ChipData::*member) {
    return [this, member](int row) { return entries_[row].chip->*member; };
  };
  const auto isShown = [this, layer](int row) {
    const int shownLayer = entries_[row].chip->SubFormLayerNo();
    return shownLayer == layer || shownLayer == -1;
  };
  return Sprite(column(&ChipData::res), column(&ChipData::sebId))
      .Image(column(&ChipData::imgId))
      .Layer(layer)
      .Offset(27, 28)
      .Darken()
      .Alpha([this](int row) { return entries_[row].bright; })
      .ShownIf(isShown);
}

Element SubFormBuildingObj::Arrow(int side) {
  constexpr int kFramesPerSide = 2, kUpdatesPerFrame = 8;
  return Sprite(R::FormEditor::SEB_ARW_YOKO)
      .Size(30, 30)
      .ShownIf(&arrowVisibles_[side])
      .Touch(kArrowKeys[side])
      .TouchOn(Key::STATE::KEYPRESS)
      .NoFocus()
      .Frame([this, side] { return side * kFramesPerSide + update_ / kUpdatesPerFrame % kFramesPerSide; });
}

bool SubFormBuildingObj::OnTouch(Key::ID key) {
  ScrollList* list = FindList();
  if (list && !isConfirmation_) {
    if (key == kArrowKeys[kRight] && !list->IsScrollEnd()) list->AddScroll(1);
    if (key == kArrowKeys[kLeft] && !list->IsScrollStart()) list->AddScroll(-1);
  }
  return LayoutForm::OnTouch(key);
}

}  // namespace merrow
