/*
 * Declares one tree for the information page of all the kinds of objects, and lets the current
 * frame decide which parts show and where they stand. Declare sets up the window and its heading,
 * Body puts the panel's parts on their frames, and the smaller methods build one part each. Values
 * that change are given as addresses of fields or as lambdas over them, so the subclass has only
 * to set the fields. The building and the changes beside the figures are drawn through the virtual
 * OnDrawFacility and OnDrawPlus.
 */
#include "screens/shops/SubFormObjInfo.h"

#include "R/Chara.h"
#include "R/Effect.h"
#include "R/Icon.h"
#include "R/Num.h"
#include "R/Thumbnail.h"
#include "R/Uisozai.h"
#include "R/Window.h"
#include "screens/attractions/InformationElements.h"
#include "screens/attractions/Parts_BonusInfoSub.h"
#include "screens/attractions/Parts_LevelGaugeSub.h"
#include "screens/attractions/Parts_SpecialsSub.h"
#include "screens/attractions/PopularityPlate.h"
#include "screens/shops/ShopElements.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

namespace {

constexpr int kRowWidth = 116;
// The rows stand in one column, and their figures end two pixels inside the rows' right end, clear of the panel's
// frame, so that every figure ends at one place.
constexpr int kRowX = 106;
// 116 - 2 = 114 from the row's left end, which is 106 + 114 = 220 across the panel.
constexpr int kFigureEnd = kRowWidth - 2;
// A stock is counted in three digits at most, so the stock's captions have the room up to a gap before them.
constexpr int kStockDigitsWidth = 3 * 8, kStockCaptionGap = 4;
// 114 - 24 - 4 = 86: three digits reach from 90 to 114, and the caption stops four pixels before
// them.
constexpr int kStockCaptionEnd = kFigureEnd - kStockDigitsWidth - kStockCaptionGap;

// A sold-out shop marks the figures that went down with a tag, which sits on top of the figure's end: the icons and
// the captions before the figures fill their lines. The popularity's figure ends two pixels past the right end of its
// plate's inner box and stands from a pixel above its top; the fee's stands from five pixels down its row. Each tag
// ends a pixel or two above its figure, clear of the window's title above the plate and of the plate above the fee.
constexpr int kPopularityFigureEnd = 224, kPopularityFigureTop = 34;
// The fee's tag thus ends at 5 - 1 = 4 down its row, and the popularity's at 34 - 2 * 1 = 32 down
// the window.
constexpr int kFeeFigureTop = 5, kTagGap = 1;

// The name stands in line with the frame of the picture below it, a few pixels in from the panel's rim, and keeps
// its right end where it was.
constexpr int kNameLeft = 10, kNameRight = 121;

// The fee, upkeep and stock rows start at 3, 21 and 39, so these 20-pixel rows overlap by two.
// Children are placed from the row's own corner, so a row can move without touching them.
Element FigureRow(int x, int y) { return Group().Size(kRowWidth, 20).Offset(x, y); }

// The box is aligned to the panel's bottom, so a greater height makes it grow upwards. The callers
// shift it from there by an offset of their own.
Element ExplainBox(int height, Element text) {
  return Box({kWhite})
      .Size(224, height)
      .Align(BottomCenter)
      .Children({text, Line(Rgb(148, 222, 255)).Size(224, 0).OffsetY(3)});
}

}  // namespace

Layout SubFormObjInfo::Declare() {
  // A popularity of 0 stands for closed. The plate with its figure and the closed plate ask the
  // same lambda, so exactly one of them shows.
  const auto isClosed = [this] { return popularity_ == 0; };
  return Layout().Pages().States(MAX_ID).NoOpeningEffect().NoFinishProduction().Children({
      Window({.title = &title_,
              .pageNumber = &pageNumberVisible_,
              .arrowsX = 85,
              .arrowMargins = {20, 30, 20, 0},
              .arrowState = Key::STATE::KEYCLICK})
          .Size(kScreenWindowWidth, kScreenWindowHeight)
          .OffsetY([] { return WindowOffsetY(); })
          .Children({
              Text(&name_).Size(kNameRight - kNameLeft, 15).Offset(kNameLeft, 33).Color(kInk),
              Group().HiddenIf(isClosed).Children({
                  PopularityPlate(&popularity_, R::Num::IMG_NUM_8X10_Y_A),
                  DownMark().Offset(kPopularityFigureEnd, kPopularityFigureTop - 2 * kTagGap),
                  PlusMark(kPopularity).Offset(224, 39),
              }),
              ClosedPlate().ShownIf(isClosed),
              Body(),
              InformationTabs(),
          }),
  });
}

// A part that belongs to several kinds is declared once and left out of BONUS, while the others
// name their frames. Both explanation boxes read explain_: the low one follows
// shopExplainVisible_, the tall one serves FEE and ENVIRONMENT. The focus rules of the two buttons
// are starting values, which LetFocusTurnPages sets again for the button in focus.
Element SubFormObjInfo::Body() {
  return InformationPanel()
      .Keys({KeyFrame(SHOP).Size(227, 163)})
      .Children({
          BottomButton(buttons_[0], kSettingKey, -54).Id(BUTTON0).Focus({.IsForceNextPageOnTouchLeft = true}),
          BottomButton(buttons_[1], kResearchKey, 56).Id(BUTTON1).Focus({.IsForcedNextPageOnTouchRight = true}),
          ParadeRows().OnFrames({PARADE}),
          Portrait().NotOnFrames({BONUS}),
          FeeRow().OnFrames({FEE, SHOP}),
          UpkeepRow().NotOnFrames({BONUS}),
          ExplainBox(36, Text(&explain_).Size(200, 29).Centered().OffsetY(1).Font(11).LineSpace(4).TextAlign(Center))
              .OffsetY(-4)
              .ShownIf(&shopExplainVisible_),
          ExplainBox(56, Text(&explain_).Size(200, 33).Centered().OffsetX(2).Font(11).LineSpace(5))
              .Offset(-1, -2)
              .OnFrames({FEE, ENVIRONMENT}),
          StockRows().OnFrames({SHOP}),
          Part(&parts_BonusInfo_, {.keptWhenHidden = true}).Size(219, 136).Centered().OnFrames({BONUS}),
          Shelves().Align(BottomCenter).OffsetY(-2).OnFrames({SHOP}),
      });
}

// On PARADE a strip of 13 pixels with the stock takes the bottom of the frame, so both pictures
// move up there, the building from 70 to 63 and the thumbnail by 6. The strip and the corner count
// read the same stockNum_; stockVisible_ has to be false for a parade, or the number would stand
// there twice.
Element SubFormObjInfo::Portrait() {
  // 0 is a valid image, and a negative id means none. The building is drawn just when this is
  // false, so the two pictures never overlap.
  const auto hasThumbnail = [this] { return thumbnailImgId_ >= 0; };
  return NineSlice(R::Window::IMG_NINE_SLICE_21)
      .Size(97, 76)
      .Offset(4, 3)
      .Children({
          Gradient(Rgb(65, 215, 253), Rgb(183, 241, 254), 2)
              .Size(94, 74)
              .Centered()
              .Clips()
              .Children({
                  Custom([this](const OnDrawData& at) { OnDrawFacility(at.g, at.x, at.y); })
                      .Size(36, 85)
                      .Align(BottomCenter)
                      .Offset(17, 70)
                      .Keys({KeyFrame(PARADE).At(22, 63)})
                      .HiddenIf(hasThumbnail),
                  Sprite(R::Thumbnail::SEB_THUMB)
                      .Size(78, 58)
                      .Centered()
                      .Image(&thumbnailImgId_)
                      .Keys({KeyFrame(PARADE).Y(-6)})
                      .ShownIf(hasThumbnail),
                  Group()
                      .ShownIf(&staffVisible_)
                      .Children({
                          Sprite(R::Chara::SEB_SUBFORM_WAITING_RIGHT).Offset(75, 70).Image(&staffImgId_).StepEvery(),
                          Sprite(R::Icon::SEB_ICO16X16_POINT).Offset(78, 15).Frame(&pointFrame_),
                      }),
                  Group().Size(94, 74).OnFrames({PARADE}).Children({
                      LevelBadge(&level_),
                      Part(&parts_LevelGauge_, {.keptWhenHidden = true}).Size(35, 16).Align(TopRight).OffsetY(13),
                  }),
                  CountFigure(&stockNum_).Align(TopRight).Offset(-2, 2).ShownIf(&stockVisible_),
                  Group()
                      .ShownIf(&goodsOutOfStock_)
                      .Children({
                          Speech(u"在庫切れ").Offset(47, 27).Font(9).TextAlign(BottomCenter),
                          Text(u"次の季節に入荷予定").Size(89, 10).Offset(2, 61).Font(10),
                      }),
              }),
          Gradient(Rgb(25, 151, 252), Rgb(81, 221, 253), 2)
              .Size(94, 13)
              .Align(BottomCenter)
              .OffsetY(-1)
              .OnFrames({PARADE})
              .Children({
                  Text(u"所持数").Size(41, 15).Offset(38, 2).Font(9).Color(kInk),
                  Figure(&stockNum_).Align(TopRight).Offset(-3, 1),
              }),
      });
}

// The caption comes from a field because its wording depends on the kind of object. The figure is
// aligned by its right end, so further digits grow to the left, and the change is drawn from the
// same point.
Element SubFormObjInfo::FeeRow() {
  return FigureRow(kRowX, 3)
      .Children({
          Picture(R::Icon::IMG_ICO16X16_GUEST).Size(16, 16).OffsetY(3),
          DownMark().Offset(kFigureEnd, kFeeFigureTop - kTagGap),
          RowCaption(captionSize_, &feeName_),
          MoneyFigure(&fee_).Offset(kFigureEnd, 10).TextAlign(MiddleRight),
          PlusMark(kFee).Offset(kFigureEnd, 10),
      });
}

// It keeps its place on all frames but BONUS, also where the fee row above it is left out.
Element SubFormObjInfo::UpkeepRow() {
  return FigureRow(kRowX, 21)
      .Children({
          // The caption's box is too narrow beside its coin and the figure to add "a day".
          RowCaption(captionSize_, u"維持費", kUpkeepCaptionEnd),
          Picture(R::Icon::IMG_ICO32X32_OKANE).Size(32, 32).Offset(-8, -5),
          MoneyFigure(&upkeep_).Image(R::Num::IMG_NUM_8X10_GRAY).Offset(kFigureEnd, 11).TextAlign(MiddleRight),
          PlusMark(kUpkeep).Offset(kFigureEnd, 11),
      });
}

// Two lines share this group: the second, with its caption at 22 and its figure at 30, lies below
// the group's 20 pixels. The lower figure is the highest stock, so its change is kMaxStock.
Element SubFormObjInfo::StockRows() {
  return FigureRow(kRowX, 39).Children({
      Box({Rgb(41, 162, 235)}).Size(kRowWidth, 20).ShownIf(&goodsOutOfStock_),
      RowCaption(captionSize_, u"在庫", kStockCaptionEnd),
      RowCaption(captionSize_, u"入荷数", kStockCaptionEnd, /*top=*/22),
      Picture(R::Icon::IMG_ICO16X16_ARRIVE).Size(16, 16).Offset(-1, 20),
      Picture(R::Icon::IMG_ICO16X16_STOCK).Size(16, 16).OffsetY(3),
      Figure(&goodsStockNum_).Offset(kFigureEnd, 6),
      Figure(&goodsStockAdd_).Offset(kFigureEnd, 30).TextAlign(MiddleRight),
      PlusMark(kMaxStock).Offset(kFigureEnd, 30),
  });
}

// The capacity takes the place that the fee row has on other frames, and the course length stands
// below the upkeep. The specials start at 85 and end at 135, inside the group's 139.
Element SubFormObjInfo::ParadeRows() {
  return Group().Size(227, 139).Children({
      Picture(R::Window::IMG_ATTRACTION_INFO_BACK)
          .Size(108, 20)
          .Unscaled()
          .Align(TopRight)
          .Offset(-14, 38)
          .Children({
              Figure(&courseLength_).Image(R::Num::IMG_NUM_8X10_Y_A).Align(TopRight).Offset(1, 7),
              Text(u"コース長").Size(44, 15).Align(MiddleLeft).Offset(4, 2).Font(10).White().TextAlign(Center),
          }),
      Part(&parts_Specials_, {.keptWhenHidden = true}).Size(219, 50).Offset(4, 85),
      Box({kWhite}).Size(kRowWidth, 20).Offset(kRowX, 4).Children({
          RowCaption(captionSize_, u"ｷｬﾊﾟｼﾃｨ"),
          Number(R::Num::SEB_NUM_8X10, &capacity_).Offset(kFigureEnd, 10).TextAlign(MiddleRight),
          Sprite(R::Icon::SEB_ICO16X16).Image(R::Icon::IMG_ICO16X16_PARADE).Offset(1, 1),
      }),
  });
}

Element SubFormObjInfo::Shelves() {
  constexpr int kDigitCells = 13;
  // Turns a pointer to a member of GoodsCell into a function from a row number to that cell's
  // value. std::invoke takes a field such as level and a method such as HasGoods alike. The row
  // must be an index of cells_.
  const auto of = [this](auto field) { return [this, field](int row) { return std::invoke(field, cells_[row]); }; };
  // The key cursor may stand on cells past the last entry, so whoever handles a selection has to
  // turn down an id beyond cells_.
  const auto options = ListOf(&cells_)
                           .Cell(40, 40)
                           .Visible(kGoodsColumns, 2)
                           .Bar(4, ScrollList::kOrangeBar)
                           .FillSelection(kWhite)
                           .OneTouch()
                           .Leave({})
                           .KeepTopSelection()
                           .Configure([](ScrollList& list) { list.IsKeyFocusSelectEnableOverAllNum_ = true; });
  // The background's enum value is used as the sprite's frame, so the order of
  // GoodsCell::Background must match the frames. Slots and the items cell share this template: the
  // items cell has no goodsId, which hides the icon and the level, and its background brings up
  // the blinking count instead. A background of 48 pixels centred in a cell of 40 reaches four
  // pixels past each edge.
  return Rows(options)
      .Id(GOODS_LIST)
      .Children({
          Sprite(R::Window::SEB_SHOP_GOODS_BG)
              .Size(48, 48)
              .Centered()
              .Frame(of(&GoodsCell::background))
              .Children({
                  Sprite(R::Effect::SEB_DROPITEM00)
                      .Size(44, 44)
                      .Centered()
                      .Frame(of(&GoodsCell::effectFrame))
                      .ShownIf(of(&GoodsCell::effectVisible)),
                  GoodsIcon(of(&GoodsCell::imgId)).Offset(25, 23).ShownIf(of(&GoodsCell::HasGoods)),
                  AffinityMark(of(&GoodsCell::affinity)).Offset(6, 5).ShownIf(of(&GoodsCell::markVisible)),
                  Label(u"Lv.<0>", of(&GoodsCell::level))
                      .Align(BottomRight)
                      .Offset(-8, -8)
                      .Font(8)
                      .Color(62, 62, 62)
                      .TextAlign(BottomRight)
                      .ShownIf(of(&GoodsCell::HasGoods)),
                  Picture(R::Uisozai::IMG_NUMBER_BG)
                      .Size(18, 18)
                      .Offset(3, 3)
                      .Blink(30)
                      .ShownIf([this](int row) { return cells_[row].background == GoodsCell::kItems; })
                      .Children({Number(R::Num::IMG_NUM_8X10_Y, kDigitCells, &itemNum_).Centered().TextAlign(Center)}),
              }),
      });
}

// The addresses of the button's fields are kept, so the argument must be an element of buttons_
// and not a temporary. New texts and flags then show by themselves. A button that is visible but
// not enabled stays in view and takes no touch.
Element SubFormObjInfo::BottomButton(const Button& button, Key::ID key, int dx) {
  return Picture(R::Window::IMG_BUTTON_00)
      .Size(94, 24)
      .Align(BottomCenter)
      .Offset(dx, 25)
      .ShownIf(&button.visible)
      .Button(key)
      .TouchIf(&button.enabled)
      .Children({Text(&button.text).Size(94, 21).Centered().OffsetY(-1).TextAlign(Center)});
}

// The anchor is the bottom right corner, so callers give the point where the tag ends. The tags
// beside the popularity and the fee hang on the same flag and appear together.
Element SubFormObjInfo::DownMark() {
  return Label(u"Down").Font(8).White().Outline(0, 112, 192).TextAlign(BottomRight).ShownIf(&goodsOutOfStock_);
}

// The base's OnDrawPlus draws nothing, so changes appear just where a subclass overrides it.
Element SubFormObjInfo::PlusMark(Plus figure) {
  return Custom([this, figure](const OnDrawData& at) { OnDrawPlus(at.g, at.x, at.y, figure); });
}

}  // namespace merrow
