/*
 * Lays out a titled window with a scrolling list of reviews, one cell to each entry of rows_. The
 * layout holds no review data of its own: cells look up their row by index through bindings, so a
 * derived class changes what is drawn by refilling rows_. isDebug_ picks between two forms of the
 * cell: while it is set, the strip built by Rating() is hidden and the badge for a requested
 * review may show.
 */
#include "screens/feed/SubFormSNS.h"

#include "R/Com.h"
#include "R/Gauge.h"
#include "R/Uisozai.h"
#include "R/Window.h"
#include "park/util/Define.h"
#include "screens/feed/FeedElements.h"

namespace merrow {

using namespace layout;
using namespace feed;

namespace {

constexpr int kBlue = Rgb(3, 97, 226);

}  // namespace

Layout SubFormSNS::Declare() {
  const auto of = [this](auto field) { return FieldOf(rows_, field); };
  // Three cells of 53 pixels take 159 of the panel's 162. An empty list has no row 0 to select, so
  // it starts at -1.
  const ListOptions list = ListOf(&rows_)
                               .Cell(214, 53)
                               .Visible(1, 3)
                               .Bar(5, kBar)
                               .Padding({1, 1, 1, 0})
                               .Leave({})
                               .Loop(ScrollList::LoopKindByButtonId::SCROLL_DISP_NUM)
                               .InitialSelection([this] { return rows_.IsEmpty() ? -1 : 0; });
  // The message box covers y 16 to 54 and the rating strip y 34 to 52, so the two overlap. The
  // strip has to stay hidden in debug mode, where the message is a diagnosis of three lines and
  // needs that room. The corner button shows by canComplete, and SubFormSNSSub finds its row by
  // subtracting SNS_LINK_BUTTON from the key.
  return Layout().NoFinishProduction().Children({
      ScreenWindow({.title = u"SNSﾚﾋﾞｭｰのテスト"})
          .Children({
              NineSlice(R::Window::IMG_NINE_SLICE_00)
                  .Size(219, 162)
                  .Offset(5, 49)
                  .Children({
                      Rows(list).Offset(2, 2).Children({
                          Box({Rgb(0, 176, 240)})
                              .Size(56, 42)
                              .Offset(3, 6)
                              .Children({
                                  ReviewPhoto::Declare(
                                      [this](int row) -> const ReviewPhoto& { return rows_[row].photo; }),
                                  Picture(R::Com::IMG_NEW).Size(19, 7).Offset(6, -2).ShownIf(of(&Row::isNew)),
                              }),
                          Line(Rgb(148, 222, 255)).Size(214, 0).Align(BottomLeft),
                          Text(of(&Row::message)).Size(151, 38).Offset(62, 16).Font(9).LineSpace(4),
                          Text(of(&Row::customerName)).Size(88, 10).Offset(61, 2).Font(8).TextAlign(MiddleLeft),
                          Rating().Offset(62, 34).HiddenIf(&isDebug_),
                          Picture(R::Uisozai::IMG_DELETE_BUTTON)
                              .Size(28, 28)
                              .Align(TopRight)
                              .Button(CUSTOM_KEY_ID::SNS_LINK_BUTTON)
                              .ShownIf(of(&Row::canComplete)),
                          Picture(R::Uisozai::IMG_CONSTRUCTION_ICON_BG)
                              .Size(40, 24)
                              .Align(TopRight)
                              .OffsetY(-2)
                              .ShownIf(&isDebug_)
                              .ShownIf(of(&Row::isRequested))
                              .Children({
                                  Label(u"ﾘｸｴｽﾄ済").Centered().Font(8).White().TextAlign(Center),
                              }),
                      }),
                  }),
              Text(&name_).Size(170, 12).Offset(15, 32).Color(3, 96, 226),
          }),
  });
}

// No stars gives 7 / 70 = 0.1 and five give 62 / 70, about 0.89, so the fill stops short of the
// number at the gauge's right end. The float divisor matters: whole-number division would give 0
// for each of these.
Element SubFormSNS::Rating() {
  // The five stars take up 55 of the gauge's 70 pixels, from the seventh on.
  const auto fill = [this](int row) { return (rows_[row].stars * 11 + 7) / 70.0f; };
  // The season's value is also the index into SEASON_NAMES, so a row must hold a season that the
  // table covers.
  return Group().Size(151, 18).Children({
      YearNumber(FieldOf(rows_, &Row::year)).Offset(46, 6),
      SeasonIcon(FieldOf(rows_, &Row::season)).Scale(90).Offset(49, 3),
      Label([this](int row) { return Define::SEASON_NAMES[rows_[row].season]; })
          .Offset(70, 12)
          .Font(10)
          .Color(kBlue)
          .TextAlign(Center)
          .ShownIf(Jp()),
      GaugeBar(R::Gauge::IMG_GAUGE_STARS, fill, {.margin = 1})
          .Size(70, 18)
          .Offset(77, 2)
          .Children({
              Label(FieldOf(rows_, &Row::stars)).Offset(64, 5).Font(10).Color(kBlue),
          }),
  });
}

}  // namespace merrow
