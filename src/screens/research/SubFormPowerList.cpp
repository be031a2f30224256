/*
 * Builds a facility's screen from a strip of bonus icons, a list of powers and a box of text for
 * the selected entry. The elements are bound to the class's fields by address, so a derived class
 * changes what is shown by changing those fields and leaves the layout alone. One flag, isEmpty_,
 * swaps all three for a dialogue part in the same panel.
 */
#include "screens/research/SubFormPowerList.h"

#include "R/Icon.h"
#include "R/Moji.h"
#include "R/Window.h"
#include "screens/hud/Parts_DialogueSub.h"
#include "screens/research/ResearchElements.h"

namespace merrow {

using namespace layout;

// Both are defined here, where Parts_DialogueSub is a complete type; the header only declares it
// ahead, and a Ref may need the full type to release it.
SubFormPowerList::SubFormPowerList() = default;
SubFormPowerList::~SubFormPowerList() = default;

Layout SubFormPowerList::Declare() {
  constexpr int kBlue = Rgb(25, 151, 252);
  return Layout().Children({
      ScreenWindow({.title = u"機能一覧"})
          .Children({
              NineSlice(R::Window::IMG_NINE_SLICE_00)
                  .Size(215, 160)
                  .Align(TopCenter)
                  .OffsetY(50)
                  .Children({
                      Box({Rgb(163, 163, 163), kWhite})
                          .Size(206, 50)
                          .Align(BottomCenter)
                          .OffsetY(-3)
                          .HiddenIf(&isEmpty_)
                          .Children({
                              Text(&explain_).Size(200, 48).Centered().OffsetY(1).Font(11).LineSpace(6),
                          }),
                      Box({kWhite}).Size(204, 20).Align(TopCenter).OffsetY(2).HiddenIf(&isEmpty_).Children(
                          {BonusStrip()}),
                      PowerRows().Align(TopCenter).OffsetY(23).HiddenIf(&isEmpty_),
                      Part(&parts_Dialogue_).Size(226, 62).Align(TopCenter).Offset(13, 33).ShownIf(&isEmpty_),
                  }),
              Box({kBlue, Rgb(143, 217, 245), kBlue})
                  .Size(170, 18)
                  .Offset(11, 29)
                  .Children({
                      Text(&facilityName_).Size(152, 12).Align(MiddleLeft).OffsetX(9).White().TextAlign(MiddleLeft),
                  }),
          }),
  });
}

// Cells count their touch ids from TOUCHID_BONUSLIST, so the third cell is 1002 and can be told
// from a power row, whose id is below 1000.
Element SubFormPowerList::BonusStrip() {
  const ListOptions cells = ListOf(&bonusFrames_)
                                .Horizontal()
                                .Cell(24, 16)
                                .Visible(5, 1)
                                .Bar(4, ScrollList::kOrangeBar)
                                .FillSelection()
                                .OneTouch()
                                .StartTouchId(TOUCHID_BONUSLIST)
                                .Leave(Directions{});
  return Box({Rgb(185, 185, 185), kWhite})
      .Size(204, 18)
      .Centered()
      .HiddenIf([this] { return bonusFrames_.IsEmpty(); })
      .Children({
          Rows(cells)
              .Id(kBonusListUid)
              .Align(TopCenter)
              .Offset(11, 1)
              .Children({Sprite(R::Icon::SEB_ICO14X14_MASTER).Frame(&bonusFrames_).Size(14, 14).Centered()}),
          Text(u"ﾎﾞｰﾅｽ").Size(45, 14).Align(MiddleLeft).OffsetX(4).Font(11).TextAlign(Center),
      });
}

// Five rows of 16 take 80 from an offset of 23 and end at 103, just above the explanation box,
// whose top is at 160 - 3 - 50 = 107. A sixth visible row would run into it.
Element SubFormPowerList::PowerRows() {
  const ListOptions rows = ListOf(&powerNames_)
                               .Cell(204, 16)
                               .Visible(1, 5)
                               .Bar(3, ScrollList::kOrangeBar)
                               .FillSelection()
                               .InitialSelection([this] { return powerNames_.IsEmpty() ? -1 : 0; });
  // Name, icon and MAX mark are read at the same row from separate lists, so powerNames_,
  // powerFrames_ and maxVisibles_ must keep the same length and order.
  return Rows(rows)
      .Id(kPowerListUid)
      .Children({
          Custom([this](const OnDrawData& at) { OnDrawStars(at.g, at.x, at.y, at.id); })
              .Size(32, 32)
              .Align(MiddleRight)
              .OffsetX(6),
          Sprite(R::Icon::SEB_ICO24X24_SPEC).Frame(&powerFrames_).Size(24, 24).Scale(70).Align(MiddleLeft).OffsetX(16),
          Text(&powerNames_).Size(108, 12).Align(MiddleLeft).OffsetX(40).TextAlign(MiddleLeft),
          Line(Rgb(180, 180, 180)).Size(203, 0).Align(BottomLeft).OffsetY(1),
          Sprite(R::Moji::SEB_MAX).Size(30, 16).Align(TopRight).ShownIf(&maxVisibles_).Blink(),
      });
}

}  // namespace merrow
