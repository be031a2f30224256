#include "screens/build/SubFormBuildingObj.h"

#include <algorithm>
#include <cmath>

#include "R/Com.h"
#include "R/FormEditor.h"
#include "R/Num.h"
#include "R/Window.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/ResourceManager.h"
#include "framework/graphics/Seb.h"
#include "framework/graphics/SebData.h"
#include "park/state/Res.h"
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

// A card is drawn at 84 % from a pixel into its cell. Inside the chosen card's gold frame, with a pixel to spare, it
// holds three bands, each clear of the others by a gap that reads as one at a glance: the new mark and the count of
// pieces held at the top, the thumbnail on its plate, and the price at the foot, centred on the card at 85 % or
// smaller, so that the longest price keeps a clear margin of the card's face at both ends. Centred 2 right of the
// cell's middle, "18,000円" kept the margin on its left and ran to the frame on its right.
constexpr int kCardInset = 1, kCardScale = 84;
constexpr float kChosenFrame = 4 * kCardScale / 100.0f;  // The chosen card's four rings of gold.
constexpr float kPriceMargin = 3;  // Of the card's face, inside the frame.
constexpr int kCellWidth = 52, kPriceCentre = kCellWidth / 2, kPriceScale = 85;
constexpr int kPriceTop = 34;
// The count's digits are 7 high and stand from 3 above its middle.
constexpr int kNewTop = 5, kCountRight = 46, kCountMiddle = 9, kCountBottom = kCountMiddle + 4;
constexpr int kBandGap = 2;
constexpr int kPlateLeft = 5, kPlateTop = kCountBottom + kBandGap, kPlateWidth = 43;
constexpr int kPlateHeight = kPriceTop - kBandGap - kPlateTop;

float CardWidth() { return static_cast<float>(R::Window::ObjWindowBg()->GetSprite(0, 0).W() * kCardScale) / 100; }

// The largest scale, up to 85 %, at which a price keeps its margin inside the frame. A figure centred on a point
// starts half its width, in whole pixels, left of it.
int PriceScale(const String& price) {
  const float left = kCardInset + kChosenFrame + kPriceMargin;
  const float right = kCardInset + CardWidth() - kChosenFrame - kPriceMargin;
  for (int scale = kPriceScale; scale > 1; --scale) {
    const float width =
        NumImage::Width(*R::Num::Res(), R::Num::SEB_NUM_8X10, price, {.scale = static_cast<float>(scale) / 100});
    const float start = static_cast<float>(kPriceCentre - ToInt(std::round(width)) / 2);
    if (start >= left && start + width <= right) return scale;
  }
  return 1;
}

// Where the picture's pixels show, from its origin: read from the chip's own picture, since the sheets of a group
// share their cells; the cells themselves where the picture cannot be read.
std::optional<Rect> InkOf(const ChipData& chip, Seb& sheet) {
  const Ref<ResourceManager>& pack = Res::GetResManager(Pack{chip.res});
  std::optional<Rect> ink;
  for (const velmo::Sprite& part : sheet.GetSprites(0)) {
    const Image* image = pack ? pack->img[chip.imgId >= 0 ? chip.imgId : part.TexId()].Get() : nullptr;
    const Texture* texture = image ? image->GetImage() : nullptr;
    const bool readable = image && (image->IsInAtlas() || (texture && !texture->IsRenderTarget()));
    if (!readable) return sheet.GetPixelRect(0);
    int left = part.W(), top = part.H(), right = -1, bottom = -1;
    for (int v = 0; v < part.H(); ++v) {
      for (int u = 0; u < part.W(); ++u) {
        const int x = part.U() + u, y = part.V() + v;
        if (x >= image->GetWidth() || y >= image->GetHeight()) continue;
        if (static_cast<unsigned>(image->GetARGBPixel(x, y)) >> 24 == 0) continue;
        left = std::min(left, u), top = std::min(top, v), right = std::max(right, u), bottom = std::max(bottom, v);
      }
    }
    if (right < 0) continue;
    const Rect shown(part.X() + left, part.Y() + top, right - left + 1, bottom - top + 1);
    ink = ink ? Enclose(*ink, shown) : shown;
  }
  return ink;
}

}  // namespace

// The picture whole and centred on its plate, made smaller where it would not fit.
SubFormBuildingObj::ThumbnailFit SubFormBuildingObj::FitThumbnail(const ChipData& chip) {
  const Ref<Seb> sheet = chip.sebId < 0 ? nullptr : Res::GetSeb({Pack{chip.res}, chip.sebId});
  if (!sheet || sheet->GetMaxFrame() <= 0) return {};
  const std::optional<Rect> ink = InkOf(chip, *sheet);
  if (!ink || ink->Width <= 0 || ink->Height <= 0) return {};
  const float scale = std::min({1.0f, static_cast<float>(kPlateWidth) / static_cast<float>(ink->Width),
                                static_cast<float>(kPlateHeight) / static_cast<float>(ink->Height)});
  const int percent = ToInt(std::floor(scale * 100));
  const float shown = static_cast<float>(percent) / 100;
  const auto middle = [shown](int room, int from, int length) {
    return ToInt(std::round((static_cast<float>(room) - shown * static_cast<float>(2 * from + length)) / 2));
  };
  return {middle(kPlateWidth, ink->X, ink->Width), middle(kPlateHeight, ink->Y, ink->Height), percent};
}

namespace {

constexpr int kListWidth = 208, kListHeight = 94;

// The scroll arrows stand beside the list, outside it, as its own controls: the cards reach the list's sides, and an
// arrowhead that touched them read as a mark on the map behind. Each arrow's picture is 30 columns wide; its head takes
// 12 of them, from 8 columns in from the side that faces the list, and sways 2 further out every other frame; it is 16
// rows tall, from the picture's 8th row.
constexpr int kArrowWidth = 30, kArrowHeadInset = 8, kArrowHeadWidth = 12, kArrowSway = 2;
constexpr int kArrowHeadTop = 7, kArrowHeadHeight = 16;
// The plate under an arrowhead stands this far clear of the cards and reaches this far round the head at its farthest
// sway, and keeps this far inside the view's side.
constexpr int kArrowPlateGap = 1, kArrowPlateMargin = 2, kArrowEdgeMargin = 1;
// Between the list and the arrowhead at its nearest.
constexpr int kArrowGap = kArrowPlateGap + kArrowPlateMargin;
constexpr int kFullSize = 100;

}  // namespace

// Where an arrow drawn at this size, in percent, stands past its side of the list, its head at least the gap clear of
// the list and its plate the margin round the head.
SubFormBuildingObj::ArrowPlace SubFormBuildingObj::ArrowPlaceAt(int percent) {
  const float scale = static_cast<float>(percent) / kFullSize;
  const int size = ToInt(scale * kArrowWidth);
  // The picture's side that faces the list; a head drawn smaller begins nearer to it.
  const int nearSide = ToInt(std::ceil(kArrowGap - scale * kArrowHeadInset));
  const float headNear = static_cast<float>(nearSide) + scale * kArrowHeadInset;
  const float headFar = headNear + scale * (kArrowHeadWidth + kArrowSway);
  // Down the list, both stand about its middle; the plate follows the head where rounding leaves it off the middle.
  const float headTop = static_cast<float>((kListHeight - size) / 2) + scale * kArrowHeadTop;
  const int plateTop = ToInt(std::floor(headTop)) - kArrowPlateMargin;
  const int plateHeight = ToInt(std::ceil(headTop + scale * kArrowHeadHeight)) + kArrowPlateMargin - plateTop;
  return {.scale = percent,
          .outset = nearSide + size,
          .plate = {.nearSide = ToInt(std::floor(headNear)) - kArrowPlateMargin,
                    .farSide = ToInt(std::ceil(headFar)) + kArrowPlateMargin},
          .plateHeight = plateHeight,
          .plateRise = (kListHeight - plateHeight) / 2 - plateTop};
}

// The arrow stands at its full size where the view leaves room beside the list for it and its plate with their
// clearances. A narrow view, standing up, leaves too little: there both are drawn as much smaller as the room asks,
// rather than pressed against the cards and the view's side.
SubFormBuildingObj::ArrowPlace SubFormBuildingObj::ArrowPlaceFor(int viewWidth) {
  const int room = (viewWidth - kListWidth) / 2;
  int percent = kFullSize;
  while (percent > 0 && ArrowPlaceAt(percent).plate.farSide > room - kArrowEdgeMargin) --percent;
  return ArrowPlaceAt(percent);
}

namespace {

Bound<int> Turned(int portrait, int landscape) {
  return [=] { return FormUtil::IsPortrait() ? portrait : landscape; };
}

}  // namespace

Layout SubFormBuildingObj::Declare() {
  return Layout().NoBlur().Children({
      InformationPanel(),
      Group()
          .Size(kListWidth, kListHeight)
          .Align(BottomCenter)
          .OffsetY(Turned(-LIST_BASEY_PORTRAIT, -LIST_BASEY_LANDSCAPE))
          .HiddenIf(&isConfirmation_)
          .Children({
              Thumbnails(),
              ArrowPlate(kLeft).Align(MiddleLeft).OffsetX([this] {
                return -ArrowPlaceFor(GetGameWidth()).plate.farSide;
              }),
              ArrowPlate(kRight).Align(MiddleRight).OffsetX([this] {
                return ArrowPlaceFor(GetGameWidth()).plate.farSide;
              }),
              Arrow(kLeft).Align(MiddleLeft).OffsetX([this] { return -ArrowPlaceFor(GetGameWidth()).outset; }),
              Arrow(kRight).Align(MiddleRight).OffsetX([this] { return ArrowPlaceFor(GetGameWidth()).outset; }),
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
          Clip().Offset(kPlateLeft, kPlateTop).Size(kPlateWidth, kPlateHeight).Children({Thumbnail(0), Thumbnail(1)}),
          Number(R::Num::SEB_NUM_8X10, price)
              .Offset(kPriceCentre, kPriceTop)
              .Scale([price](int row) { return PriceScale(price(row)); })
              .TextAlign(TopCenter)
              .Image([this](int row) {
                return entries_[row].isAffordable ? R::Num::IMG_NUM_8X10_B : R::Num::IMG_NUM_8X10_R;
              })
              .ShownIf([this](int row) { return entries_[row].isFound && entries_[row].ownNum > 0; }),
          Sprite(R::Com::SEB_NEW).Offset(kPlateLeft, kNewTop).Blink().ShownIf(field(&Entry::isNew)),
          Number(R::Num::SEB_NUM_5X7, stock)
              .Offset(kCountRight, kCountMiddle)
              .TextAlign(MiddleRight)
              .ShownIf(field(&Entry::stockVisible)),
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
  const auto fit = [this](int row) { return entries_[row].thumbnail; };
  return Sprite(column(&ChipData::res), column(&ChipData::sebId))
      .Image(column(&ChipData::imgId))
      .Layer(layer)
      .OffsetX([fit](int row) { return fit(row).x; })
      .OffsetY([fit](int row) { return fit(row).y; })
      .Scale([fit](int row) { return fit(row).scale; })
      .Darken()
      .Alpha([this](int row) { return entries_[row].bright; })
      .ShownIf(isShown);
}

Element SubFormBuildingObj::ArrowPlate(int side) {
  const ScrollList::BarColors bar = ScrollList::kYellowBar;
  return Box({bar.border, bar.background})
      .Width([this] {
        const Span plate = ArrowPlaceFor(GetGameWidth()).plate;
        return plate.farSide - plate.nearSide;
      })
      .Height([this] { return ArrowPlaceFor(GetGameWidth()).plateHeight; })
      .OffsetY([this] { return -ArrowPlaceFor(GetGameWidth()).plateRise; })
      .ShownIf(&arrowVisibles_[side]);
}

Element SubFormBuildingObj::Arrow(int side) {
  constexpr int kFramesPerSide = 2, kUpdatesPerFrame = 8;
  return Sprite(R::FormEditor::SEB_ARW_YOKO)
      .Size(kArrowWidth, kArrowWidth)
      .Scale([this] { return ArrowPlaceFor(GetGameWidth()).scale; })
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
