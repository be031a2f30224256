/*
 * Lays out the report's window as one tree of elements holding all four pages, with OnFrames
 * choosing which of them a timeline frame shows. The elements point at the form's fields, or read
 * them through lambdas, so the derived form changes what is seen by filling the fields. The list
 * given to ListOf makes the rows, and the page's other lists are read at the same row number, so
 * they must be filled together and to equal length. The points are painted by hand, through
 * OnDrawPoints.
 */
#include "screens/company/SubFormCompanyInfo.h"

#include "R/Chara.h"
#include "R/Com.h"
#include "R/Ev.h"
#include "R/Icon.h"
#include "R/Num.h"
#include "R/Uisozai.h"
#include "R/Window.h"
#include "park/util/Define.h"
#include "screens/company/Festivities.h"
#include "screens/hud/Parts_DialogueSub.h"
#include "ui/forms/FormUtil.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

namespace {

constexpr int kHeadingBlue = Rgb(42, 101, 173);
// Lowered in landscape, as the other windows are, to clear the status bar.
constexpr int kWindowHeight = 230;
constexpr int kIncomeBlue = Rgb(0, 63, 223);
constexpr int kExpenseRed = Rgb(250, 23, 60);
constexpr ScrollList::BarColors kPaleBar{Rgb(255, 247, 82), Rgb(226, 226, 226), Rgb(170, 195, 197)};
constexpr ScrollList::BarColors kBrownBar{Rgb(234, 122, 0), Rgb(137, 137, 137), Rgb(201, 181, 145)};
// The mascot ranking's bar is a paler yellow than the balance list's.
constexpr ScrollList::BarColors kRankingBar{Rgb(253, 238, 74), Rgb(202, 202, 202), Rgb(89, 97, 99)};
constexpr auto kStopsAtEnds = ScrollList::LoopKindByButtonId::SCROLL_DISP_NUM;

// Hangs from the window's bottom edge, so a page's negative y offset lifts it. In the 230-pixel
// window, a 171-pixel panel lifted by 8 begins at 230 - 8 - 171 = 51, just under the balance tabs.
// The 155-pixel points panel begins at 70, as its tabs sit lower.
Element PagePanel(int width, int height) {
  return NineSlice(R::Window::IMG_NINE_SLICE_00).Size(width, height).Align(BottomCenter);
}

// The derived form calls Start through `slot` while it fills a page, before the timeline moves to
// that page. Hence keptWhenHidden: the part has to exist while it is still out of sight.
Element Remark(Ref<Parts_DialogueSub>* slot) {
  return Part(slot, {.keptWhenHidden = true}).Size(226, 62).Centered().OffsetX(14);
}

// `amounts` is read by row. The text hangs from the right edge, so figures of different lengths
// line up at their last digit.
Element AmountCell(const List<String>* amounts, int color) {
  return NineSlice(R::Window::IMG_NINE_SLICE_23)
      .Size(70, 15)
      .Children({
          Label(amounts).Align(TopRight).Offset(-4, 2).Font(9).Color(color).TextAlign(TopRight),
      });
}

}  // namespace

// The derived form reaches a page's frame by adding its page number to page1, so a new page needs
// an id before MAX_ID as well as its own OnFrames. The tabs have keys on two frames: y 30 for the
// balance, and 49 for the points, where the title has the line above to itself. OnlyInKeys keeps
// them off the other pages.
Layout SubFormCompanyInfo::Declare() {
  return Layout().Pages(MAX_ID).States(MAX_ID).Children({
      Window({.title = u"全体情報",
              .picture = R::Window::IMG_WINDOW_NINE_SLICE_00,
              .stretch = true,
              .corner = 40,
              .pageNumber = true,
              .arrowState = Key::STATE::KEYCLICK,
              .autoScale = false})
          .Size(232, kWindowHeight)
          .OffsetY([] { return FormUtil::WindowOffsetY(kWindowHeight); })
          .Children({
              BalancePage().OnFrames({page2}),
              SummaryPage().OnFrames({page1}),
              Standing().OnFrames({page1}),
              Text(u"収支情報").Offset(9, 33).Size(64, 12).Color(kHeadingBlue).TextAlign(MiddleLeft).OnFrames({page2}),
              MascotsPage().OnFrames({page4}),
              PointsPage().OnFrames({page3}),
              Label(&rankingTitle_).Offset(9, 33).Color(kHeadingBlue).OnFrames({page3, page4}),
              Group()
                  .Size(84, 18)
                  .Align(TopCenter)
                  .OnlyInKeys()
                  .Keys({KeyFrame(page2).Y(30), KeyFrame(page3).Y(49)})
                  .Children({
                      Tab(1).Align(MiddleRight).Button(kRightTab),
                      Tab(0).Align(MiddleLeft).Button(kLeftTab),
                  }),
          }),
  });
}

// The picture is a lambda over selectedTab_, so the highlight follows the field with no
// rebuilding. The caller attaches the key.
Element SubFormCompanyInfo::Tab(int index) {
  const auto picture = [this, index] {
    return index == selectedTab_ ? R::Window::IMG_NINE_SLICE_14B : R::Window::IMG_NINE_SLICE_14C;
  };
  return NineSlice(Pack::WINDOW, picture)
      .Size(40, 20)
      .TouchMargin(0, 10, 0, 0)
      .Children({
          Label(&tabNames_[index]).Centered().Font(10).TextAlign(Center),
      });
}

// Names and values pair up by row; six rows of 18 pixels take 108 of the box's 113. The figures at
// the sides are cut from larger pictures, a negative offset sliding the wanted part into the clip:
// at -120, the 29-pixel clip shows columns 120 to 148.
Element SubFormCompanyInfo::SummaryPage() {
  return PagePanel(223, 171).Offset(1, -8).Children({
      Box({Rgb(97, 140, 175), kWhite})
          .Size(209, 113)
          .Align(TopCenter)
          .Offset(-1, 52)
          .Children({
              Rows(ListOf(&subItemNames_).Cell(203, 18).Visible(1, 6).Bar(4, kPaleBar))
                  .Centered()
                  .Children({
                      Box({Rgb(222, 249, 255), kWhite}).Size(203, 18),
                      Box({Rgb(196, 238, 254)})
                          .Size(100, 16)
                          .Align(MiddleLeft)
                          .OffsetX(1)
                          .Children({
                              Text(&subItemNames_)
                                  .Size(95, 15)
                                  .Align(MiddleLeft)
                                  .OffsetX(2)
                                  .Font(10)
                                  .Color(kHeadingBlue)
                                  .TextAlign(MiddleLeft),
                          }),
                      Text(&subValues_)
                          .Size(97, 15)
                          .Align(MiddleRight)
                          .OffsetX(-2)
                          .Font(10)
                          .Color(55, 55, 55)
                          .TextAlign(MiddleRight),
                  }),
          }),
      Picture(R::Window::IMG_INFO_BG)
          .Size(180, 60)
          .Align(TopCenter)
          .Offset(-2, -3)
          .Children({MainFigure(0), MainFigure(1), MainFigure(2)}),
      Clip().Offset(191, 17).Size(29, 30).Children({Picture(R::Ev::IMG_GET_CHARA00).OffsetX(-1).Size(60, 30)}),
      Clip().Offset(2, 17).Size(29, 30).Children({Picture(R::Com::IMG_CHARA02).OffsetX(-120).Size(150, 90)}),
  });
}

// Takes 0 to 2, the range of mainValueStrings_. Rows start at 7, 22 and 37, and the last ends at
// 50, inside the 60-pixel backdrop. Name and value are matched by index alone.
Element SubFormCompanyInfo::MainFigure(int index) {
  return Group()
      .Size(144, 13)
      .Align(TopCenter)
      .Offset(6, 7 + 15 * index)
      .Children({
          Label(Define::COMPANYINFO_MAJORITEM_NAMES[index])
              .Align(MiddleLeft)
              .OffsetX(2)
              .Font(9)
              .White()
              .TextAlign(MiddleLeft),
          Label(&mainValueStrings_[index])
              .Align(MiddleRight)
              .Offset(-5, index == 0 ? 0 : 1)
              .Font(9)
              .White()
              .TextAlign(MiddleRight),
      });
}

// The number is drawn whatever the place, but the crown only as far as kCrownedPlaces; beyond that
// the plain backdrop remains.
Element SubFormCompanyInfo::Standing() {
  return Group().Size(232, 60).Children({
      Group().Size(93, 32).Align(TopRight).Offset(-8, 24).Children(RankStars(&stars_, {16, 29, 42, 54, 66})),
      Text(&parkName_).Offset(50, 34).Size(100, 12).Color(kHeadingBlue),
      Picture(R::Uisozai::IMG_RANKING_LIST_BG)
          .Offset(10, 31)
          .Size(60, 30)
          .Children({
              Picture(Pack::UISOZAI, [this] { return CrownImage(prize_); }).Offset(2, -2).Size(60, 30).ShownIf([this] {
                return prize_ <= kCrownedPlaces;
              }),
              Number(R::Num::SEB_NUM_8X10, &prize_)
                  .Image(R::Num::IMG_NUM_8X10_Y)
                  .Align(TopCenter)
                  .Offset(-12, 4)
                  .TextAlign(TopCenter),
          }),
  });
}

Element SubFormCompanyInfo::BalancePage() {
  // Called twice, as the two signs need different outlines: isSumPlus_ shows one label and hides
  // the other, so one total is visible at a time.
  const auto total = [this] {
    return Label(&sumText_).Align(MiddleRight).OffsetX(-5).Font(9).White().TextAlign(MiddleRight);
  };
  return PagePanel(223, 171).Offset(1, -8).Children({
      Rows(ListOf(&balanceItemNames_).Cell(210, 18).Visible(1, 7).Bar(1).NoSelectEffect().NoFocus())
          .Align(TopCenter)
          .Offset(1, 20)
          .Children({
              AmountCell(&incomes_, kIncomeBlue).Offset(72, 3),
              AmountCell(&outcomes_, kExpenseRed).Align(TopRight).Offset(-2, 3),
              Text(&balanceItemNames_).Size(66, 14).Align(MiddleLeft).OffsetX(3).Font(9).TextAlign(Center),
          }),
      Label(u"収入").Offset(119, 4).Font(11).Color(kIncomeBlue).TextAlign(TopCenter),
      Label(u"支出").Offset(186, 4).Font(11).Color(kExpenseRed).TextAlign(TopCenter),
      NineSlice(R::Window::IMG_NINE_SLICE_23A)
          .Offset(74, 151)
          .Size(136, 15)
          .Children({
              total().Outline(119, 119, 255).ShownIf(&isSumPlus_),
              total().Outline(245, 58, 56).HiddenIf(&isSumPlus_),
              Label(u"合計").Offset(8, 3).Font(9).White(),
          }),
  });
}

// The year stands only on rows whose season is 0. As the list runs newest first, that is the
// lowest row of each year, so the mark closes its group from below. years_ counts from 0, and the
// first year is drawn as 1.
Element SubFormCompanyInfo::PointsPage() {
  constexpr int kYearCells = 11;  // The digits, and the year mark "k".
  // The icons stand 29 pixels apart, at 58, 87, 116 and 145, the same step as the columns in the
  // derived form's OnDrawPoints. Change both together, or the numbers drift from their headings.
  const auto heading = [](int kind) {
    return Sprite(R::Icon::SEB_ICO16X16_POINT).Frame(kind).Offset(58 + 29 * kind, 4).Size(16, 16);
  };
  return PagePanel(208, 155).OffsetY(-5).Children({
      Rows(ListOf(&seasonFrames_).Cell(190, 18).Visible(1, 7).Bar(4, kBrownBar).Leave({}).Loop(kStopsAtEnds))
          .Align(TopCenter)
          .Offset(-5, 24)
          .Children({
              Number(R::Num::IMG_NUM_8X10_YEAR, kYearCells, [this](int row) { return Concat(years_[row] + 1, "k"); })
                  .Centered()
                  .OffsetX(-80)
                  .TextAlign(Center)
                  .ShownIf([this](int row) { return seasonFrames_[row] == 0; }),
              Sprite(R::Icon::SEB_ICO16X16_SEASON00).Frame(&seasonFrames_).Size(16, 16).Centered().OffsetX(-59),
              Custom([this](const OnDrawData& at) { OnDrawPoints(at); }).Offset(61, 9).Size(10, 10),
              Line(Rgb(120, 120, 120)).Size(189, 0),
          }),
      heading(0),
      heading(1),
      heading(2),
      heading(3),
      Label(u"計").Offset(177, 9).Font(10).Color(64, 64, 64),
      Remark(&parts_PointDialogue_).ShownIf(&emptyVisible_),
  });
}

// One flag swaps the list for the remark, whereas on the points page the remark lies over the
// list. A row's number is its index in the ranking, which the derived form relies on when a row is
// chosen.
Element SubFormCompanyInfo::MascotsPage() {
  return PagePanel(214, 171).Offset(-4, -8).Children({
      Rows(ListOf(&prizeNames_).Cell(210, 20).Visible(1, 8).Bar(6, kRankingBar).FillSelection().Leave({}).Loop(kStopsAtEnds))
          .Centered()
          .HiddenIf(&emptyVisible_)
          .Children({
              Number(R::Num::SEB_NUM_8X10, &rankingNums_)
                  .Image(R::Num::IMG_NUM_8X10_Y_A)
                  .Align(MiddleRight)
                  .OffsetX(-4)
                  .TextAlign(MiddleRight),
              Text(&prizeNames_).Size(24, 16).Align(MiddleLeft).OffsetX(5).TextAlign(MiddleLeft),
              Text(&rankingNames_).Size(130, 16).Align(MiddleLeft).OffsetX(51).TextAlign(MiddleLeft),
              Clip()
                  .Size(18, 18)
                  .Align(MiddleLeft)
                  .OffsetX(31)
                  .Children({
                      Sprite(R::Chara::SEB_SUBFORM_WAITING_RIGHT).Image(&mascotImgIds_).Offset(9, 22).Size(36, 45),
                  }),
          }),
      Remark(&parts_Dialogue_).ShownIf(&emptyVisible_),
  });
}

}  // namespace merrow
