/*
 * Declares a window of two pages: the day's hours, season, guests and show, and a ranking of guest
 * kinds with its total. Each page is tied to a timeline frame, so the frame chosen by the subclass
 * decides which one appears. The elements read the form's fields by pointer or lambda, so the
 * subclass only has to fill those fields. Two flags swap content in place: showVisible_ for the
 * show line and emptyVisible_ for the ranking.
 */
#include "screens/hud/SubFormTodaysInfo.h"

#include "R/Chara.h"
#include "R/Com.h"
#include "R/Ev.h"
#include "R/Icon.h"
#include "R/Moji.h"
#include "R/Num.h"
#include "R/Window.h"
#include "park/util/Define.h"
#include "screens/hud/Parts_DialogueSub.h"
#include "ui/forms/FormUtil.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

namespace {

// These values index Define::TODAYSINFO_ITEM_NAMES, so their order must match that table's.
enum ItemName { kGuestsToday, kGuestsStaying, kTodaysShow };

constexpr int kCaptionBlue = Rgb(0, 141, 255);
constexpr int kHeadingBlue = Rgb(42, 101, 173);
constexpr ScrollList::BarColors kBar{Rgb(253, 238, 74), Rgb(226, 226, 226), Rgb(89, 97, 99)};

// The item's name takes the place of <0>, so the format can add brackets around it, as the line
// for the staying guests does.
Element Caption(const String& format, ItemName item) {
  return Text(format, Define::TODAYSINFO_ITEM_NAMES[item]).Centered().Font(10).White().TextAlign(Center);
}

// The value is bound by pointer, so it must outlive the element; both callers pass a field of the
// form. Aligning to the right with a fixed inset keeps the digits of the two guest counts in one
// column.
Element Figure(const String& format, const String* value) {
  return Text(format, value).Size(86, 10).Align(MiddleRight).OffsetX(-3).Font(10).TextAlign(MiddleRight);
}

Element PeopleUnit() { return Sprite(R::Moji::SEB_PEOPLE_B).Size(9, 9); }

}  // namespace

// The constructor and destructor are defined here because the header only forward-declares
// Parts_DialogueSub, and the Ref to it may need the whole class to create or release it.
SubFormTodaysInfo::SubFormTodaysInfo() = default;
SubFormTodaysInfo::~SubFormTodaysInfo() = default;

// Pages and States take the same count, as each page has one frame of its own; a further page
// needs an enum value before MAX_ID and its own OnFrames.
Layout SubFormTodaysInfo::Declare() {
  return Layout().Pages(MAX_ID).States(MAX_ID).Children({
      ScreenWindow({.title = u"本日のパーク情報", .pageNumber = true})
          .Children({
              DayPage().OnFrames({page1}),
              RankingPage().OnFrames({page2}),
          }),
  });
}

// The heights are fitted by hand: the opening hours end at 28, where the season picture starts,
// and that ends at 97. Inside the frame, which is set 4 down, the guests' line starts at 4 + 98 =
// 102 and the show's line ends at 4 + 130 + 24 = 158. The frame ends at 166, just above the
// message bar, which starts at 189 - 22 = 167.
Element SubFormTodaysInfo::DayPage() {
  return Group().Offset(4, 26).Size(232, 189).Children({
      NineSlice(R::Window::IMG_NINE_SLICE_00)
          .Size(225, 162)
          .Align(TopCenter)
          .OffsetY(4)
          .Children({ShowLine(), GuestsLine()}),
      Box({kWhite}).Size(200, 20).Align(TopCenter).Offset(1, 8).Children({
          Text(&openTime_).Size(200, 20).Font(11).TextAlign(Center),
      }),
      Sprite(R::Ev::SEB_SEASON00)
          .Frame(&season_)
          .Size(137, 69)
          .Align(TopCenter)
          .OffsetY(28)
          .Children({
              // The letter draws the unit.
              Number(R::Num::SEB_NUM_8X10_YEAR, [this] { return Concat(year_ + 1, "k"); })
                  .Align(TopCenter)
                  .Offset(43, 4),
              Sprite(R::Icon::SEB_ICO16X16_SEASON00).Frame(&season_).Size(16, 16).Align(TopCenter).Offset(56, 2),
          }),
      Picture(R::Window::IMG_AGGREGATE_BAR)
          .Size(234, 22)
          .Align(BottomCenter)
          .Children({
              Text(&message_)
                  .Size(149, 12)
                  .Centered()
                  .OffsetX([] { return FormUtil::IsPortrait() ? 2 : -8; })
                  .Font(10)
                  .White()
                  .TextAlign(TopCenter),
              Clip().Offset(7, -1).Size(20, 23).Children({
                  Sprite(R::Com::SEB_CHARA02).Size(30, 30).Align(BottomRight).Offset(6, 5),
              }),
          }),
  });
}

Element SubFormTodaysInfo::GuestsLine() {
  // The new-record badge stands just right of the captions' box, clear of the captions and of the counts.
  constexpr int kCaptionBoxLeft = 1, kCaptionBoxWidth = 100, kBadgeGap = 2;
  // The badge starts at 1 + 100 + 2 = 103 and is 36 wide, so it ends at 139 and leaves 48 pixels
  // up to the counts' right edge at 187. Its height is bound to newRecordY_, so it can bob without
  // a new layout.
  return Box({Rgb(86, 86, 86), kWhite})
      .Size(190, 30)
      .Align(TopCenter)
      .OffsetY(98)
      .Children({
          Box({kCaptionBlue})
              .Size(kCaptionBoxWidth, 28)
              .Align(MiddleLeft)
              .OffsetX(kCaptionBoxLeft)
              .Children({
                  Picture(R::Icon::IMG_ICO12X12_RANKING_VISITORS).Offset(4, 4).Size(12, 12),
                  Caption(u"<0>", kGuestsToday).Size(73, 10).Offset(4, -5),
                  Caption(u"（<0>）", kGuestsStaying).Size(73, 10).Offset(4, 6),
              }),
          Sprite(R::Com::SEB_NEW_RECORD)
              .Size(36, 14)
              .Align(BottomLeft)
              .OffsetX(kCaptionBoxLeft + kCaptionBoxWidth + kBadgeGap)
              .OffsetY(&newRecordY_)
              .ShownIf(&newRecordVisible_),
          Figure(u"<0>人", &guestsToday_).OffsetY(-6),
          Figure(u"（<0>）", &guestsStaying_).OffsetY(6),
      });
}

Element SubFormTodaysInfo::ShowLine() {
  // The caption ends at 1 + 68 = 69, exactly where the right half begins, since 190 - 121 = 69.
  // That half shows either the star over a backdrop or plain grey text. Both take their words from
  // showName_, which therefore also has to be filled when there is no show.
  return Box({Rgb(87, 87, 87), kWhite})
      .Size(190, 24)
      .Align(TopCenter)
      .OffsetY(130)
      .Children({
          Box({kCaptionBlue})
              .Size(68, 22)
              .Align(MiddleLeft)
              .OffsetX(1)
              .Children({Caption(u"<0>", kTodaysShow).Size(68, 16)}),
          Clip()
              .Size(121, 22)
              .Align(MiddleRight)
              .ShownIf(&showVisible_)
              .Children({
                  Sprite(R::Window::SEB_SHOWSETTING_BG)
                      .Size(211, 41)
                      .Centered()
                      .Offset(37, 2)
                      .Children({
                          Sprite(R::Chara::SEB_SUBFORM_WAITING_RIGHT).Image(&showImgId_).Offset(20, 38).Scale(120),
                          Text(&showName_).Offset(33, 11).Size(94, 15).Font(10).White().TextAlign(Center),
                      }),
              }),
          Text(&showName_)
              .Size(101, 15)
              .Align(MiddleLeft)
              .OffsetX(78)
              .Font(10)
              .Color(161, 161, 161)
              .TextAlign(Center)
              .HiddenIf(&showVisible_),
      });
}

Element SubFormTodaysInfo::RankingPage() {
  // The list's frame covers 21 to 167 of the page's height, and the total below it covers 168 to
  // 188. Seven visible rows of 20 take 140 of the frame's 146 pixels. When emptyVisible_ is set,
  // the dialogue replaces the list and the total is hidden as well. The dialogue part is kept
  // while hidden because the subclass calls Start on it in the same step that sets the flag.
  return Group()
      .Size(232, 189)
      .Align(BottomCenter)
      .OffsetY(-1)
      .Children({
          NineSlice(R::Window::IMG_NINE_SLICE_00)
              .Size(214, 146)
              .Align(BottomCenter)
              .Offset(-1, -22)
              .Children({
                  Rows(ListOf(&ranking_).Cell(210, 20).Visible(1, 7).Bar(4, kBar).FillSelection())
                      .Offset(1, 1)
                      .HiddenIf(&emptyVisible_)
                      .Children({RankingRow()}),
                  Part(&parts_Dialogue_, {.keptWhenHidden = true})
                      .Size(226, 62)
                      .Centered()
                      .OffsetX(12)
                      .ShownIf(&emptyVisible_),
              }),
          Label(&rankingTitle_).Offset(8, 5).Color(kHeadingBlue),
          Group()
              .Size(100, 20)
              .Align(BottomRight)
              .Offset(-2, -1)
              .HiddenIf(&emptyVisible_)
              .Children({
                  Label(u"合計").Align(MiddleLeft).OffsetX(28).Color(kHeadingBlue).TextAlign(MiddleRight),
                  Number(R::Num::SEB_NUM_8X10, [this] { return Comma(total_); })
                      .Align(MiddleLeft)
                      .OffsetX(76)
                      .TextAlign(MiddleRight),
                  PeopleUnit().Align(MiddleLeft).OffsetX(80),
              }),
      });
}

Element SubFormTodaysInfo::RankingRow() {
  // The lambdas get the row's index and read ranking_ without a check of their own; they rely on
  // the list making its rows from that same ranking_.
  return Group().Size(210, 20).Children({
      Text([this](int row) { return ranking_[row].name; })
          .Size(131, 12)
          .Align(MiddleLeft)
          .OffsetX(23)
          .TextAlign(MiddleLeft),
      Clip()
          .Size(18, 18)
          .Align(MiddleLeft)
          .OffsetX(3)
          .Children({
              Sprite(R::Chara::SEB_SUBFORM_WAITING_RIGHT)
                  .Image([this](int row) { return ranking_[row].imgId; })
                  .Offset(9, 22),
          }),
      Number(R::Num::SEB_NUM_8X10, [this](int row) { return Comma(ranking_[row].count); })
          .Align(MiddleRight)
          .OffsetX(-15)
          .TextAlign(MiddleRight),
      PeopleUnit().Align(MiddleRight).OffsetX(-4),
  });
}

}  // namespace merrow
