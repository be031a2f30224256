/*
 * Lays out the table of facilities: a window with scrolling rows, a header or a bar of seasons
 * above them, and a footer with a total. One layout serves six states, and the current state
 * decides which header, digits and footer appear. The elements are bound to the fields of the form
 * through pointers and lambdas, so a derived class changes the picture by refilling those fields
 * and going to the matching state.
 */
#include "screens/shops/SubFormFacilityList.h"

#include "R/Chara.h"
#include "R/Com.h"
#include "R/Icon.h"
#include "R/Moji.h"
#include "R/Num.h"
#include "R/Window.h"
#include "park/util/Define.h"
#include "screens/attractions/SeasonNums.h"
#include "screens/shops/ShopElements.h"
#include "ui/forms/FormUtil.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

namespace {

Element AtRightEdge(Element figure, int dx) { return figure.Align(MiddleRight).OffsetX(dx).TextAlign(MiddleRight); }

// The picture holds both arrows side by side, each 7 wide: a sourceX of 0 takes the first and 7
// the second.
Element SeasonArrow(int sourceX, Key::ID key) {
  return Picture(R::Com::IMG_SCROLLARW).Size(7, 11).Source(sourceX, 0, 7).Button(key).NoFocus();
}

// The clip leaves one pixel of the 15 by 15 box free on each side (1 + 13 + 1), so the worker is
// cut off before he covers the border.
Element ConstructionMark() {
  return Box({Rgb(0, 36, 168), Rgb(0, 220, 255)})
      .Size(15, 15)
      .Align(MiddleLeft)
      .OffsetX(2)
      .Children({
          Clip().Size(13, 13).Offset(1, 1).Children(
              {Sprite(R::Chara::SEB_SUBFORM_WALKING_RIGHT).Image(R::Chara::IMG_WORKER_00).Offset(7, 19)}),
      });
}

}  // namespace

Layout SubFormFacilityList::Declare() {
  const auto list = ListOf(&rows_)
                        .Cell(208, 20)
                        .Visible(1, 7)
                        .Bar(8)
                        .FillSelection()
                        .Leave(kNoDirection)
                        .InitialSelection(&initialSelected_);
  // The season bar takes the place of the header in Season. Popularity and Season have no footer,
  // since a sum of averages or of rates would say nothing.
  return Layout().Pages().States(MAX_ID).Children({
      ScreenWindow(
          {.title = &title_, .pageNumber = [this] { return maxPage_ > 1; }, .arrowState = Key::STATE::KEYCLICK})
          .OffsetX(3)
          .Children({
              NineSlice(R::Window::IMG_NINE_SLICE_00)
                  .Size(216, 144)
                  .Offset(6, 51)
                  .Children({Rows(list).Centered().Children({RowElements()})}),
              Header().NotOnFrames({Season}),
              SeasonBar().OnFrames({Season}),
              Footer(AtRightEdge(MoneyFigure(&footerValue_).Image(R::Num::IMG_NUM_8X10_GRAY), -3))
                  .OnFrames({Upkeep, Category})
                  .Keys({KeyFrame(Upkeep).Y(-4)}),
              Footer(AtRightEdge(Figure(&footerValue_), -4)).OnFrames({Stock, UseCount}),
          }),
  });
}

Element SubFormFacilityList::RowElements() {
  // Turns a field of Row into a getter by row number: of(&Row::level) called with 3 reads
  // rows_[3].level. It looks into rows_ at each call, so the rows may be replaced freely, but the
  // row number has to be within them.
  const auto of = [this](auto field) { return [this, field](int row) { return rows_[row].*field; }; };
  const Bound<int> value = of(&Row::value);
  // Row::value is the same number in each state; only its digits, mark and distance from the edge
  // change. dataVisible hides the figure in Upkeep and Category alone, and the level belongs to
  // Stock.
  return Group().Size(208, 20).Children({
      Text(of(&Row::name)).Size(103, 15).Align(MiddleLeft).OffsetX(21).TextAlign(MiddleLeft),
      Sprite(R::Icon::SEB_ICO16X16_FACILITY).OffsetY(2).Frame(of(&Row::iconFrame)).ShownIf(of(&Row::iconVisible)),
      ConstructionMark().ShownIf(of(&Row::underConstruction)),
      AtRightEdge(CountFigure(value), -2).OnFrames({Stock}),
      AtRightEdge(MoneyFigure(value).Image(R::Num::IMG_NUM_8X10_GRAY), -3)
          .OnFrames({Upkeep, Category})
          .ShownIf(of(&Row::dataVisible)),
      AtRightEdge(Figure(value), -4).OnFrames({Popularity}),
      AtRightEdge(Figure(value), -2).OnFrames({UseCount}),
      Custom([value](const OnDrawData& at) { DrawSeasonNums(at.g, at.x, at.y, value.At(at.id), MiddleRight); })
          .Offset(204, 11)
          .OnFrames({Season}),
      Group()
          .Offset(153, 10)
          .OnFrames({Stock})
          .ShownIf(of(&Row::levelVisible))
          .Children({
              Figure(of(&Row::level)).TextAlign(Center),
              Sprite(R::Moji::SEB_MAX).Offset(-11, -13).ShownIf(of(&Row::levelMaxVisible)).Blink(),
          }),
      Line(Rgb(218, 218, 218)).Size(207, 0).OffsetY(20),
  });
}

// Two tabs of 48 in a group of 98, aligned to its opposite sides, leave a gap of 2 pixels.
Element SubFormFacilityList::Header() {
  return Group().Size(210, 25).Align(TopCenter).OffsetY(28).Children({
      Text(u"名前").Size(33, 20).Align(MiddleLeft).OffsetX(4).Color(kCaptionBlue).TextAlign(MiddleLeft),
      Text(&itemName_).Size(52, 20).Align(MiddleRight).OffsetX(-9).Color(kCaptionBlue).TextAlign(MiddleRight),
      Group()
          .Size(98, 18)
          .Centered()
          .Offset(-5, -2)
          .OnFrames({UseCount})
          .Children({Tab(1).Align(MiddleRight), Tab(0).Align(MiddleLeft).NoFocus()}),
      Sprite(R::Moji::SEB_LEVEL).Offset(141, 8).OnFrames({Stock}),
  });
}

Element SubFormFacilityList::Tab(int tab) {
  // The picture is chosen through the virtual ActiveTab each time it is asked for, so the
  // highlight follows the choice without a new layout.
  const auto picture = [this, tab] {
    return tab == ActiveTab() ? R::Window::IMG_NINE_SLICE_14B : R::Window::IMG_NINE_SLICE_14C;
  };
  return NineSlice(Pack::WINDOW, picture)
      .Size(48, 20)
      .Button(kTabKeys[tab])
      .Children({Label(Define::FACILITYLIST_USECOUNT_TAB_NAMES[tab]).Centered().Font(10).TextAlign(Center)});
}

Element SubFormFacilityList::SeasonBar() {
  // The column's name is offset by 130 to lie right of the 115 wide group, and the arrows stand 12
  // pixels outside its two ends.
  return Group().Size(115, 20).Offset(23, 30).Children({
      Text(&itemName_)
          .Size(70, 22)
          .Align(MiddleLeft)
          .OffsetX(130)
          .Font(9)
          .LineSpace(2)
          .Color(kCaptionBlue)
          .TextAlign(Center),
      SeasonButton(0),
      SeasonButton(1),
      SeasonButton(2),
      SeasonButton(3),
      SeasonArrow(0, kPreviousSeasonKey).Align(MiddleLeft).OffsetX(-12),
      SeasonArrow(7, kNextSeasonKey).Align(MiddleRight).OffsetX(12),
  });
}

Element SubFormFacilityList::SeasonButton(int season) {
  constexpr int kDimmed = 160;
  const auto isActive = [this, season] { return season == activeSeason_; };
  // Buttons of 28 at a step of 30 leave gaps of 2: seasons 0 to 3 start at -2, 28, 58 and 88. The
  // season number itself is the key that a touch sends, which is why keys 0 to 3 must stay free of
  // other uses here.
  return Box({Rgb(14, 41, 105), Rgb(24, 84, 178)})
      .Size(28, 20)
      .Offset(season * 30 - 2, 1)
      .Touch(Key::ID{season})
      .TouchOn(Key::STATE::KEYPRESS)
      .NoFocus()
      .Children({
          Box({Rgb(170, 150, 0), Rgb(255, 253, 21)}).Size(28, 20).ShownIf(isActive),
          Sprite(R::Icon::SEB_ICO16X16_SEASON00).Frame(season).Offset(5, 2).Darken().Alpha([isActive] {
            return isActive() ? kOpaque : kDimmed;
          }),
      });
}

// The caller passes the total as a finished element, because money and plain counts need different
// digits and margins.
Element SubFormFacilityList::Footer(Element total) {
  return Group()
      .Size(201, 16)
      .Align(BottomCenter)
      .OffsetY(-3)
      .Children({total, Label(&footerName_).Align(MiddleLeft).OffsetX(12).TextAlign(MiddleLeft)});
}

}  // namespace merrow
