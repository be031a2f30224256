/*
 * Lays out the list of goods, or of items, with a panel about the selected one below it. Goods and
 * Remove share one list and Item has another, and the state decides which is shown. Both lists
 * read the same columns, which run in parallel: entry n of the names, colours, counts, icons and
 * marks describes the same row. The number of names sets the number of rows, so the other columns
 * that a list shows must be filled to at least that length.
 */
#include "screens/shops/SubFormGoodsList.h"

#include "R/Com.h"
#include "R/Gauge.h"
#include "R/Icon.h"
#include "R/Moji.h"
#include "R/Num.h"
#include "R/Window.h"
#include "screens/shops/ShopElements.h"
#include "ui/forms/FormUtil.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

Layout SubFormGoodsList::Declare() {
  return Layout().States(MAX_ID).Children({
      ScreenWindow({.title = &title_})
          .Children({
              Label(u"所持").Offset(198, 31).Color(kInk),
              Text(&shopName_).Size(113, 15).Offset(12, 30).Color(kInk).TextAlign(MiddleLeft),
              Sprite(R::Moji::SEB_LEVEL).Offset(169, 33).OnFrames({Goods, Remove}),
              NineSlice(R::Window::IMG_NINE_SLICE_00)
                  .Size(227, 170)
                  .Align(TopCenter)
                  .OffsetY(45)
                  .Children({
                      GoodsRows().Offset(4, 2).OnFrames({Goods, Remove}),
                      ItemRows().Align(TopCenter).OffsetY(5).OnFrames({Item}),
                      Details(),
                  }),
          }),
  });
}

Element SubFormGoodsList::GoodsRows() {
  // Six rows of 19 make 114 pixels. Starting at 2 they end at 116, just above the panel, which
  // begins at 170 - 51 = 119.
  return Rows(ListOf(&goodsNames_)
                  .Cell(210, 19)
                  .Visible(1, 6)
                  .Bar(3)
                  .FillSelection()
                  .InitialSelection(&initialSelected_))
      .Id(GOODS_LIST)
      .Children({
          Text(&goodsNames_).Size(122, 15).Align(MiddleLeft).OffsetX(35).Color(&nameColors_).TextAlign(MiddleLeft),
          Group()
              .Size(210, 19)
              .OffsetY(1)
              .HiddenIf(&isRemoves_)
              .Children({
                  CountFigure(&goodsOwnNums_).Align(MiddleRight).OffsetX(-3).TextAlign(MiddleRight),
                  AffinityMark(&compatiFrames_).Align(MiddleLeft).OffsetY(-1),
                  GoodsIcon(&goodsImgIds_).Offset(25, 8),
                  Sprite(R::Com::SEB_NEW).ShownIf(&isNews_).Blink(),
                  Figure(&levelValues_)
                      .Image(R::Num::IMG_NUM_8X10_Y)
                      .Align(MiddleRight)
                      .OffsetX(-37)
                      .TextAlign(MiddleRight),
              }),
      });
}

Element SubFormGoodsList::ItemRows() {
  // Four rows of 28 from offset 5 end at 117, which again clears the panel. Items have no level
  // and no affinity here, so levelValues_, compatiFrames_ and isRemoves_ are not read.
  const auto options = ListOf(&goodsNames_)
                           .Cell(210, 28)
                           .Visible(1, 4)
                           .Bar(4, ScrollList::kOrangeBar)
                           .FillSelection()
                           .Leave({})
                           .Loop(ScrollList::LoopKindByButtonId::SCROLL_DISP_NUM);
  return Rows(options).Id(ITEM_LIST).Children({
      Text(&goodsNames_).Size(95, 15).Align(MiddleLeft).Offset(45, 2).Color(&nameColors_).TextAlign(MiddleLeft),
      Group().Size(195, 28).Centered().Children({
          CountFigure(&goodsOwnNums_).Align(MiddleRight).OffsetX(-3).TextAlign(MiddleRight),
          GoodsIcon(&goodsImgIds_).Offset(23, 15),
          Sprite(R::Com::SEB_NEW).OffsetX(3).ShownIf(&isNews_),
      }),
      Line(Rgb(199, 199, 199)).Size(209, 0).Align(BottomLeft).OffsetY(-1),
  });
}

Element SubFormGoodsList::Details() {
  // The explanation stands alone for a removal and for items, which have no price, effect or stock
  // line. GoodsDetails draws the same explain_ itself, so in Goods and Remove infoVisible_ has to
  // be off while removeVisible_ is on, or the text would be drawn twice.
  const auto onlyExplains = [this] { return removeVisible_ || (infoVisible_ && IsOnTimeLineFrame(Item)); };
  return Group()
      .Size(216, 51)
      .Align(BottomCenter)
      .Children({
          Gradient(Rgb(38, 152, 249), Rgb(76, 205, 250), 2).Size(224, 17).Align(TopCenter).OffsetY(1),
          GoodsDetails().ShownIf(&infoVisible_).OnFrames({Goods, Remove}),
          Text(&explain_).Size(216, 30).OffsetY(19).Font(11).LineSpace(5).TextAlign(Center).ShownIf(onlyExplains),
      });
}

Element SubFormGoodsList::GoodsDetails() {
  // Remove gets its own key frames: the explanation has another size, the bottom line another
  // height, and the gauge is left out. The bottom line is placed by hand: the effect's icon at 3
  // and its figure at 22, the gauge from 54 to 54 + 72 = 126, then the arrival icon at 131, its
  // caption at 149 and the number at 189. A wider gauge would run into that icon.
  return Group().Size(216, 51).Children({
      Box({kWhite}).Size(98, 15).Offset(115, 2).Children({
          MoneyFigure(&price_).Align(TopRight).Offset(-1, 2),
          Label(u"客単価+").Offset(3, 2).Font(10).Color(kCaptionBlue),
      }),
      Text(u"店との相性").Size(50, 12).Offset(-1, 3).Font(10).White().TextAlign(MiddleLeft),
      AffinityMark(&compatiFrame_).Offset(56, 1),
      Text(&explain_).Size(218, 17).Align(TopCenter).OffsetY(19).Font(11).LineSpace(5).TextAlign(Center).Keys(
          {KeyFrame(Remove).Size(216, 17)}),
      Group()
          .Size(217, 16)
          .Align(BottomCenter)
          .OffsetY(-1)
          .Keys({KeyFrame(Remove).Y(0)})
          .Children({
              Figure(&effectValue_).Offset(22, 8).TextAlign(MiddleLeft),
              Sprite(R::Icon::SEB_ICO16X16_EMOTION).Offset(3, -1).Frame(&effectFrame_),
              Figure(&stockNum_).Offset(189, 8).TextAlign(MiddleLeft),
              Text(u"入荷+").Size(34, 10).Offset(149, 4).Font(10).TextAlign(MiddleLeft),
              Picture(R::Icon::IMG_ICO16X16_ARRIVE).Size(16, 16).Offset(131, 1),
              GaugeBar(R::Gauge::IMG_GAUGE_03, &gaugeValue_, {.margin = 1})
                  .Size(72, 8)
                  .Align(MiddleLeft)
                  .OffsetX(54)
                  .NotOnFrames({Remove}),
          }),
  });
}

}  // namespace merrow
