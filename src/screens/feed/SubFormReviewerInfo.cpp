/*
 * Lays out a reviewer's page as a card that stays in place, with either a grid of photos or one
 * photo's details beneath it. The flag detailVisible_ switches between the two, so opening or
 * closing the details needs no new layout. The grid gets its number of cells from isNews_, and the
 * derived class has to keep the other lists in step with it. Touches and key moves leave through
 * the key ids and the two virtual hooks.
 */
#include "screens/feed/SubFormReviewerInfo.h"

#include "R/Com.h"
#include "R/FormEditor.h"
#include "R/Icon.h"
#include "R/Num.h"
#include "R/Uisozai.h"
#include "R/Window.h"
#include "framework/data/Config.h"
#include "screens/feed/FeedElements.h"

namespace merrow {

using namespace layout;
using namespace feed;

namespace {

// The two arrows lie side by side in one picture, each 7 wide, so u is 0 for the left one and 7
// for the right. The wide margins make so small a target easy to hit. It takes no key focus,
// because the photo itself holds the focus and sends left and right to the same keys.
Element Arrow(int u, Key::ID key) {
  return Picture(R::Com::IMG_SCROLLARW).Source(u, 0, 7).Size(7, 11).Button(key).TouchMargin(40, 20).NoFocus();
}

// Here x is where the last figure ends, and longer numbers grow to the left. On the card, the
// posted count ends at 74, just where the slash begins, and the total ends at 104 in a strip of
// 110.
Element Count(Bound<String> number, int x) {
  return Number(R::Num::SEB_NUM_8X10, std::move(number)).Offset(x, 10).TextAlign(MiddleRight);
}

}  // namespace

Layout SubFormReviewerInfo::Declare() {
  // The grid and the line at the foot hide on the same flag that shows the detail view, so the two
  // never overlap.
  return Layout().Pages().Children({
      Window({.title = &title_,
              .picture = R::Window::IMG_NINE_SLICE_28,
              .stretch = true,
              .pageNumber = true,
              .arrowsX = 85,
              .arrowMargins = {40, 30, 40, 0},
              .arrowState = Key::STATE::KEYCLICK})
          .Size(234, 236)
          .OffsetX(-1)
          .OffsetY(WindowOffsetY)
          .Children({
              Card(),
              Grid().HiddenIf(&detailVisible_),
              Detail().ShownIf(&detailVisible_),
              Text(u"来園して満足すると投稿してくれます")
                  .Size(214, 17)
                  .Align(TopCenter)
                  .OffsetY(210)
                  .Font(10)
                  .Color(kGrey)
                  .TextAlign(Center)
                  .HiddenIf(&detailVisible_),
          }),
  });
}

Element SubFormReviewerInfo::Card() {
  // Measured from the window's foot, the card covers rows 236 - 136 - 71 = 29 to 100. The detail
  // view starts at 106, so a taller card would soon run into it.
  return NineSlice(R::Window::IMG_NINE_SLICE_12)
      .Size(218, 71)
      .Align(BottomCenter)
      .OffsetY(-136)
      .Children({
          Text(&charaName_).Size(96, 14).Offset(51, 3).Color(kNameBlue).TextAlign(MiddleLeft),
          FaceCircle()
              .Width(37)
              .Align(MiddleLeft)
              .OffsetX(6)
              .Children({Figure(&charaImgId_).Scale(150).Offset(18, 34)}),
          Box({Rgb(168, 168, 168), kWhite})
              .Size(166, 34)
              .Offset(49, 19)
              .Children({
                  Text(&explain_).Size(156, 30).Centered().Font(10).LineSpace(4),
              }),
          Box({Rgb(174, 225, 254)})
              .Size(110, 20)
              .Align(TopRight)
              .Offset(-11, 52)
              .Children({
                  Label(u"フォト投稿").Align(MiddleLeft).OffsetX(3).Font(10).TextAlign(MiddleLeft),
                  Count(&okNum_, 74),
                  Count(&totalNum_, 104),
                  Label(u"／").Align(MiddleLeft).OffsetX(74).TextAlign(MiddleLeft),
                  Picture(R::Icon::IMG_ICO16X16_TIMELINE).Size(16, 16).Offset(-15, 2),
              }),
          InParkTag(10).Align(BottomLeft).Offset(8, -4).ShownIf(&inPark_),
          Picture(R::Uisozai::IMG_GUEST_FAN)
              .Size(68, 29)
              .OffsetX(-1)
              .ShownIf(&isCompleted_)
              .Children({
                  Text(u"TOP").Size(25, 17).Offset(17, 1).Font(9).White().TextAlign(MiddleLeft),
              }),
      });
}

Element SubFormReviewerInfo::Grid() {
  // One cell is made for each entry of isNews_, even when the entry is false, as the value only
  // decides the badge. Three columns and two rows are in view at once, and the rest is reached by
  // scrolling.
  const ListOptions list = ListOf(&isNews_)
                               .Cell(65, 53)
                               .Visible(kColumns, 2)
                               .Bar(5, kBar)
                               .Padding({1, 1, 1, 1})
                               .OneTouch()
                               .InitialSelection(&initialSelectedId_)
                               .OnLooped([this](Key::ID key) { OnLoopedKeyFocus(key); })
                               .Configure([](ScrollList& grid) { grid.IsKeyFocusSelectEnableOverAllNum_ = true; });
  // Reads the panel back from parts_SNSPhoto_, so the panel must already be in its slot when this
  // runs.
  const auto start = [this](int cell) { OnInitModuleParts_SNSPhoto(*parts_SNSPhoto_[cell], cell); };
  return Rows(list)
      .Align(BottomCenter)
      .Offset(-5, -27)
      .Children({
          Part(&parts_SNSPhoto_, {.onInit = start}).Size(58, 46).Offset(7, 5),
          NewBadge(&isNews_).Offset(2, 2),
          Text(&facilityNames_).Size(64, 9).Align(BottomCenter).Font(8).TextAlign(Center),
      });
}

Element SubFormReviewerInfo::Detail() {
  // The photo panel is kept while hidden because UpdateDetail starts it before setting
  // detailVisible_. The year is stored from 0 and shown from 1. The empty group at the end draws
  // nothing: it gives the key focus a place to rest over the photo, lets it leave only up and
  // down, and turns left and right into the previous and next photo. The close button depends on a
  // plain value, so that choice is made once, when the layout is declared.
  return NineSlice(R::Window::IMG_NINE_SLICE_18)
      .Size(212, 120)
      .Align(TopCenter)
      .Offset(-2, 106)
      .Children({
          Part(&Parts_PostedPhoto_, {.keptWhenHidden = true}).Size(58, 46).Offset(81, 37),
          Box({kWhite})
              .Size(173, 37)
              .Align(BottomCenter)
              .OffsetY(-4)
              .Children({
                  Text(&photoText_).Size(166, 33).Centered().OffsetY(1).Font(10).LineSpace(7),
              }),
          Group().Size(129, 16).Offset(4, 2).Children({
              YearNumber([this](int) { return photoYear_ + 1; }).Offset(34, 3),
              SeasonIcon(&photoSeasonFrame_).OffsetX(35),
              Text(u"に投稿しました")
                  .Size(72, 12)
                  .Align(MiddleLeft)
                  .OffsetX(56)
                  .Font(9)
                  .Color(115, 115, 115)
                  .TextAlign(MiddleLeft),
          }),
          Text(&photoName_).Size(159, 12).Align(TopCenter).OffsetY(19).Color(kNameBlue).TextAlign(TopCenter),
          Arrow(0, kPreviousPhotoKey).Align(MiddleLeft).Offset(21, -3).ShownIf(&arrowVisibles_[0]),
          Arrow(7, kNextPhotoKey).Align(MiddleRight).Offset(-21, -3).ShownIf(&arrowVisibles_[1]),
          Picture(R::FormEditor::IMG_CANCEL_BUTTON)
              .Size(22, 22)
              .Align(TopRight)
              .Offset(-2, 2)
              .Button(kCloseDetailKey)
              .TouchMargin(20, 10)
              .HiddenIf(Config::IsConsole()),
          Group()
              .Id(kPostedPhoto)
              .Size(60, 44)
              .Centered()
              .OffsetY(-5)
              .Touch(kPhotoKey)
              .Focus({.IsEnableMoveToOtherFocus = kUpAndDown,
                      .ForceOnTouchKeyIdRight = kNextPhotoKey,
                      .ForceOnTouchKeyIdLeft = kPreviousPhotoKey}),
      });
}

}  // namespace merrow
