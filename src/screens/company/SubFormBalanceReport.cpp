#include "screens/company/SubFormBalanceReport.h"

#include "R/Com.h"
#include "R/Icon.h"
#include "R/Num.h"
#include "R/Window.h"
#include "framework/text/Language.h"
#include "ui/forms/FormUtil.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

namespace {

constexpr int kNavy = Rgb(7, 47, 124);
// The visitors' axis is labelled in red at the chart's top right, its top value and, under it where the language's
// figures carry no counter word, what it counts: the sales' axis says its money by its currency.
constexpr int kVisitorsRed = Rgb(255, 23, 0);
constexpr int kVisitorsScaleX = 186, kVisitorsScaleY = 6, kScaleLine = 9;
constexpr int kPointKinds = 4;
// The report stands a little above the usual place of a window, which in landscape is lowered to clear the status bar.
constexpr int kRaise = 5;

Element FigurePlate(const String& caption, Bound<String> figure) {
  return NineSlice(R::Window::IMG_NINE_SLICE_23)
      .Size(128, 15)
      .Children({
          Number(R::Num::SEB_NUM_8X10, std::move(figure)).Offset(123, 2),
          Label(caption).Align(MiddleLeft).OffsetX(4).Font(9).Color(kNavy).TextAlign(MiddleLeft),
      });
}

Element Title(const String& text) {
  return Label(text).Size(150, 10).FitWidth().Align(TopCenter).OffsetY(28).Font(10).White().TextAlign(Center);
}

Element SeasonIcon(const int* frame) { return Sprite(R::Icon::SEB_ICO16X16_SEASON00).Frame(frame).Scale(80); }

}  // namespace

Layout SubFormBalanceReport::Declare() {
  return Layout()
      .SoftKeys(SOFT::NONE, SOFT::NONE)
      .EnterOnly()
      .States(MAX_ID)
      .Children({
          Window({.picture = R::Window::IMG_AGGREGATE_WINDOW, .stretch = true})
              .Size(kScreenWindowWidth, kScreenWindowHeight)
              .OffsetY([] { return FormUtil::WindowOffsetY(kScreenWindowHeight) - kRaise; })
              .Touch(kWindowKey)
              .TouchMargin(240, 240)
              .Children({
                  Title(u"今期の営業結果"),
                  NineSlice(R::Window::IMG_NINE_SLICE_27)
                      .Size(220, 150)
                      .Align(BottomCenter)
                      .OffsetY(-17)
                      .Clips()
                      .Children({
                          Chart(),
                          FigurePlate(u"売上げ", [this] { return MoneyDigits(sales_); })
                              .Offset(79, 111)
                              .OnFrames({Top}),
                          FigurePlate(u"来園数", [this] { return Comma(customerNum_); })
                              .Offset(79, 127)
                              .OnFrames({Top}),
                          Label(u"0").Offset(33, 90).Font(8).Color(kNavy).TextAlign(TopRight),
                          Text(&salesScale_).Offset(3, 30).Size(32, 8).Font(8).Color(0, 83, 245).TextAlign(TopRight),
                          SeasonIcons(),
                          Text(&customerScale_)
                              .Offset(kVisitorsScaleX, kVisitorsScaleY)
                              .Size(32, 8)
                              .Font(8)
                              .Color(kVisitorsRed),
                          Text(&customerUnit_)
                              .Offset(kVisitorsScaleX, kVisitorsScaleY + kScaleLine)
                              .Size(32, 8)
                              .Font(8)
                              .Color(kVisitorsRed),
                          Clip().Offset(7, 127).Size(20, 23).Children(
                              {Picture(R::Window::IMG_REPORT_CHARA).Size(30, 30).Offset(-5, -2)}),
                          DatePlate(),
                          PointList().OnFrames({Points}),
                      }),
              }),
      });
}

Element SubFormBalanceReport::Chart() {
  constexpr int kStripes = 8, kStripeHeight = 12;
  List<Element> layers;
  for (int i = 0; i < kStripes; ++i) {
    layers.Add(Box({i % 2 == 0 ? Rgb(200, 241, 254) : Rgb(255, 255, 234)})
                   .Size(143, kStripeHeight)
                   .Align(BottomLeft)
                   .Offset(1, -1 - i * kStripeHeight));
  }
  const auto lineGraph = [](auto draw) { return Custom(draw).Size(30, 30).Align(BottomLeft).OffsetY(30); };
  layers.Add(lineGraph([this](const OnDrawData& at) { OnDrawLineGraphLines(at); }));
  for (int i = 0; i < DATA_MAX; ++i) {
    layers.Add(Box({&columns_[i].barColor})
                   .Width(kBarWidth)
                   .Height(&columns_[i].barHeight)
                   .Align(BottomLeft)
                   .OffsetX(kBarX + i * kColumnStep));
  }
  layers.Add(lineGraph([this](const OnDrawData& at) { OnDrawLineGraph(at); }));
  return Clip().Size(145, 90).Align(BottomLeft).Offset(38, -56).Children(layers);
}

Element SubFormBalanceReport::SeasonIcons() {
  List<Element> icons;
  for (int i = 0; i < DATA_MAX; ++i) {
    icons.Add(SeasonIcon(&columns_[i].seasonFrame).OffsetX(i * kColumnStep).ShownIf(&columns_[i].hasSeason));
  }
  return Group().Offset(40, 95).Children(icons);
}

Element SubFormBalanceReport::DatePlate() {
  return Picture(R::Window::IMG_REPORT_YEAR_BG)
      .Size(70, 40)
      .Offset(12, 106)
      .Children({
          Number(R::Num::SEB_NUM_8X10_YEAR, [this] { return Concat(year_ + 1, "k"); }, {.decimalFrame = 10})
              .Offset(38, 14),
          SeasonIcon(&seasonFrame_).Offset(40, 12),
      });
}

// A row is too narrow to hold its icon, its figure and a record badge side by side, and the rows stand too close for
// the whole badge to go above or below. So a row marks its record with the badge's word alone, above its figure. The
// top rows stand two pixels higher than their cells, so that the bottom rows' words keep a clear row from the top
// rows' underlines over them as well as from their own figures; the top rows' words stand a row higher in their rows
// than the bottom rows' do, clear of the season icons over them and two rows clear of their figures. The list stands
// 3 pixels nearer the bottom than the graph's other panels would leave it.
//
// The English word is the badge's own capitals, which read at five pixels. Katakana drawn pixel by pixel in five rows
// ran their strokes together, so the Japanese word is set in the font instead, in the slip's place: the font's room
// under its letters stands for the slip's clear last row.
Element SubFormBalanceReport::PointList() {
  constexpr int kColumns = 2, kIconX = 3, kIconSize = 16, kFigureX = kIconX + kIconSize + 2;
  constexpr int kSlipFrame = 1, kSlipHeight = 6, kFigureHeight = 10, kRowHeight = 18;
  constexpr int kSlipY = (kRowHeight - kFigureHeight) / 2 - kSlipHeight;
  constexpr int kTopRowsRaise = 2, kTopSlipsRaise = 1;
  constexpr int kWordWidth = 34;
  constexpr int kWordRed = Rgb(184, 48, 74);
  constexpr int kListBottom = -1;
  // The underline stands a pixel up in its row, so that the bottom rows' keep a pixel of the panel's face between them
  // and its frame, and still a pixel below their figures.
  constexpr int kUnderlineRise = 1;
  const auto raised = [](int y) { return [y](int row) { return row < kColumns ? y - kTopRowsRaise : y; }; };
  const auto slipTop = [raised](int row) { return raised(kSlipY)(row) - (row < kColumns ? kTopSlipsRaise : 0); };
  const auto wordShown = [this](bool japanese) {
    return [this, japanese](int row) { return newRecordVisibles_[row] && Language::Japanese() == japanese; };
  };
  return Rows(ListOf(kPointKinds)
                  .Cell(50, kRowHeight)
                  .Visible(kColumns, 2)
                  .NoBar()
                  .NoSelectEffect()
                  .FillSelection(kWhite)
                  .NoFocus()
                  .Clipped(ListOptions::ClipTo::Nothing))
      .Align(BottomRight)
      .Offset(-10, kListBottom)
      .Children({
          Sprite(R::Icon::SEB_ICO16X16_POINT)
              .Frame([](int row) { return row; })
              .Size(kIconSize, kIconSize)
              .Align(MiddleLeft)
              .OffsetX(kIconX)
              .OffsetY(raised(0)),
          Box({Rgb(206, 206, 206)}).Size(46, 2).Align(BottomCenter).OffsetY(raised(-kUnderlineRise)),
          Number(R::Num::SEB_NUM_8X10, &pointNums_)
              .Align(MiddleLeft)
              .OffsetX(kFigureX)
              .OffsetY(raised(0))
              .TextAlign(MiddleLeft),
          Sprite(R::Com::SEB_NEW_RECORD)
              .Frame(kSlipFrame)
              .OffsetX(kFigureX)
              .OffsetY(slipTop)
              .ShownIf(wordShown(false))
              .Blink(),
          Label(u"レコード!")
              .Size(kWordWidth, kSlipHeight)
              .OffsetX(kFigureX)
              .OffsetY(slipTop)
              .Font(kSlipHeight)
              .Color(kWordRed)
              .TextAlign(TopLeft)
              .ShownIf(wordShown(true))
              .Blink(),
      });
}

}  // namespace merrow
