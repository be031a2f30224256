/*
 * Lays out a window with a scrolling list of bonuses, a heading that names the facility and a
 * small figure with a speech bubble. The elements read the protected fields by address or through
 * lambdas, so a derived class supplies the content by filling them. The three lists run in
 * parallel: one row index addresses bonusIds_, names_ and owned_, and they must have the same
 * length.
 */
#include "screens/attractions/SubFormAttractionBonus.h"

#include "R/Com.h"
#include "R/Icon.h"
#include "R/Window.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

namespace {

constexpr int kRule = Rgb(198, 235, 255);
constexpr int kOwnedInk = Rgb(128, 128, 128), kOpenInk = Rgb(30, 30, 30);
// Shared by the list's padding and the selection's fill, so that the highlight and the cells keep
// the same inset.
constexpr Margins kRowInsets{5, 3, 5, 3};

}  // namespace

Layout SubFormAttractionBonus::Declare() {
  // Five visible cells of 24 pixels make 120, the height of the box that holds the rows. A change
  // to the cell height or the visible count needs the same change there.
  const ListOptions list = ListOf(&bonusIds_)
                               .Cell(200, 24)
                               .Visible(1, 5)
                               .Bar(1, ScrollList::kOrangeBar)
                               .FillSelection(kSelectionYellow, kRowInsets)
                               .Padding(kRowInsets)
                               .Loop(ScrollList::LoopKindByButtonId::NOT_SCROLL)
                               .Clipped(ListOptions::ClipTo::Area)
                               .SlideIn()
                               .DrawEmptyCells();
  // The heading's panel is drawn while this form is on top and goes away under another form. The
  // box of rows is its sibling, not its child, so the list stays. Both are placed from the window:
  // the panel runs from 29 to 177 and the rows lie within it, from 50 to 170.
  return Layout()
      .SoftKeys(SOFT::NONE, SOFT::KETTEI)
      .Children({
          Window(
              {.title = u"レベル最大ボーナス", .picture = R::Window::IMG_NINE_SLICE_31, .stretch = true, .titleY = 20})
              .Size(225, 225)
              .Children({
                  NineSlice(R::Window::IMG_NINE_SLICE_12)
                      .Size(212, 148)
                      .Align(TopCenter)
                      .OffsetY(29)
                      .ShownIf([this] { return IsTopForm(); })
                      .Children({
                          Text(u"<0>に新機能を追加", &facilityName_)
                              .Size(197, 15)
                              .Offset(7, 5)
                              .Font(11)
                              .TextAlign(Center),
                      }),
                  Box({kRule, kWhite})
                      .Size(200, 120)
                      .Align(TopCenter)
                      .Offset(-3, 50)
                      .Children({Rows(list).Children({Row()})}),
                  Text(u"エンディングまではボーナスが発生<br>周回データに含まれます")
                      .Size(199, 27)
                      .Align(BottomCenter)
                      .OffsetY(-4)
                      .Font(10)
                      .LineSpace(5)
                      .TextAlign(Center),
                  Sprite(R::Com::SEB_CHARA02)
                      .Size(30, 30)
                      .Offset(3, 191)
                      .Children({
                          Speech(u"１つ選んでください").Offset(22, 8).Font(9).Color(12, 69, 251).TextAlign(BottomLeft),
                      }),
              }),
      });
}

// Every row of the view has its frame, also one without a bonus.
Element SubFormAttractionBonus::Row() {
  // The ring stands outside the group that checks the row number. With two bonuses, rows 2 to 4
  // show a bare ring, and the check keeps their content, which would index past the end of owned_,
  // out of view. A bonus id is also the frame number of its icon.
  return Ring(kRule).Size(200, 24).Children({
      Group()
          .Size(200, 24)
          .ShownIf([this](int row) { return row < bonusIds_.Count(); })
          .Children({
              Text(&names_)
                  .Size(163, 16)
                  .Align(MiddleLeft)
                  .OffsetX(28)
                  .Color([this](int row) { return owned_[row] ? kOwnedInk : kOpenInk; })
                  .TextAlign(MiddleLeft),
              Sprite(R::Icon::SEB_ICO14X14_MASTER).Size(14, 14).Align(MiddleLeft).OffsetX(8).Frame(&bonusIds_),
              Picture(R::Icon::IMG_ICO24X24_DIALOG_DECISION).Size(24, 24).ShownIf(&owned_),
          }),
  });
}

}  // namespace merrow
