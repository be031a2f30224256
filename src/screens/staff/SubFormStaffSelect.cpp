/*
 * Declares the layout of the applicant strip: a help line, the selected applicant's effect, the
 * row of cards, the fee and the scroll arrows. The layout reads its data through lambdas on this
 * form and pointers to its fields, so a derived form steers the picture by changing applicants_,
 * selected_, helpMessage_, helpAlpha_ and moneyImgId_. The layout must therefore not be used after
 * the form is gone.
 */
#include "screens/staff/SubFormStaffSelect.h"

#include "R/Com.h"
#include "R/FormEditor.h"
#include "R/Num.h"
#include "R/Window.h"
#include "screens/build/Prices.h"
#include "screens/staff/StaffElements.h"
#include "ui/forms/FormUtil.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;
using namespace staff;

Layout SubFormStaffSelect::Declare() {
  // Each arrow takes two neighbouring frames of the sprite, 0 and 1 for the left, 2 and 3 for the
  // right. Arrow swaps between them.
  constexpr int kLeftArrow = 0, kRightArrow = 2;
  return Layout().NoBlur().TouchAnywhere().Children({
      HelpLine(),
      EffectBand([this](int) -> const StaffCard& { return selected_; }).Alpha(200).ShownIf([this] {
        // A blank card has no staff, so the effect band disappears along with the selection.
        // FeePanel uses the same test.
        return selected_.staff != nullptr;
      }),
      Group()
          .Size(220, 70)
          .Align(BottomCenter)
          .OffsetY([] { return FormUtil::IsPortrait() ? LIST_Y_PORTRAIT : LIST_Y_LANDSCAPE; })
          .Children({
              Sprite(R::Com::SEB_CHARA02)
                  .Size(30, 30)
                  .Align(BottomRight)
                  .Offset(28, -66)
                  .Mirrored()
                  .Children({
                      Speech(u"キャストを選びましょう").Offset(1, 6).Font(9).Color(12, 69, 251).TextAlign(BottomRight),
                  }),
              Applicants(),
              FeePanel(),
              Arrow(kRightArrow).Align(MiddleRight).OffsetX(15).ShownIf([this] {
                // The arrows follow the list's scroll position: the right one shows while
                // applicants remain beyond the last visible one, the left one once the list has
                // moved off its start.
                return ListAt().GetLastContentsNum(true) < applicants_.Count();
              }),
              Arrow(kLeftArrow).Align(MiddleLeft).OffsetX(-15).ShownIf([this] {
                return ListAt().GetTopContentsNum() > 0;
              }),
          }),
  });
}

Element SubFormStaffSelect::HelpLine() {
  // The message and the alpha are bound by address, so new values in the fields show without
  // declaring the layout again.
  return Box({Rgb(187, 187, 187), kWhite})
      .Size(207, 24)
      .Centered()
      .OffsetY(-65)
      .Alpha(&helpAlpha_)
      .PassAlpha()
      .Children({
          AssistantFace(26, -1).Align(MiddleRight).OffsetX(-5),
          Text(&helpMessage_).Size(166, 19).Align(MiddleLeft).OffsetX(6).Font(10).TextAlign(MiddleRight),
      });
}

Element SubFormStaffSelect::Applicants() {
  // The return type is spelled out because a lambda would otherwise return a copy of the card, not
  // a reference into applicants_. The row is not checked here and must be a valid index.
  const CardOf card = [this](int row) -> const StaffCard& { return applicants_[row]; };
  // Four cells of 52 pixels make a strip 208 wide, which fits the surrounding group's 220.
  const ListOptions strip = ListOf(&applicants_)
                                .Cell(52, 42)
                                .Visible(4, 1)
                                .Horizontal()
                                .Padding({1, 1, 1, 1})
                                .Leave({.left = false, .right = false})
                                .Clipped(ListOptions::ClipTo::Area);
  // The worker stands in the card's middle, or a little left of it where the mark of the point that he raises stands
  // in the card's top right corner: there his cap, or what he holds, met the mark.
  constexpr int kFigureMiddle = 25, kFigureBesideTheMark = 21, kFigureFoot = 26;
  // The offset is worked out for each row: 25 is half of the 50-pixel panel, and a card with the
  // mark shifts its figure 4 pixels left, to 21.
  const auto figureX = [card](int row) { return card(row).pointIconVisible ? kFigureBesideTheMark : kFigureMiddle; };
  return Rows(strip).Centered().Children({
      CellPanel([this](int row) { return row == SelectedRow(); })
          .Size(50, 40)
          .Children({
              Figure(Field(card, &StaffCard::charaImgId)).OffsetX(figureX).OffsetY(kFigureFoot).Mirrored().StepEvery(),
              PointIcon(card).Align(TopRight).Offset(-3, 3),
          }),
      NamePlate(Field(card, &StaffCard::name), 48, 46),
  });
}

Element SubFormStaffSelect::FeePanel() {
  // The frame and its blue box stay in place without a selection; only the inner group with the
  // amount and its label is hidden. The digits' image comes from moneyImgId_, which has to be kept
  // in step with selected_.contractMoney.
  return NineSlice(R::Window::IMG_NINE_SLICE_15)
      .Size(119, 18)
      .Align(BottomCenter)
      .Offset(42, -60)
      .Children({
          Box({Rgb(7, 60, 142)}).Size(110, 14).Centered(),
          Group()
              .Size(110, 14)
              .Centered()
              .ShownIf([this] { return selected_.staff != nullptr; })
              .Children({
                  Number(R::Num::SEB_NUM_8X10, [this] { return MoneyDigits(selected_.contractMoney); })
                      .Image(&moneyImgId_)
                      .Align(MiddleRight)
                      .OffsetX(-3)
                      .TextAlign(MiddleRight),
                  Text(u"契約金")
                      .Size(42, 12)
                      .Align(MiddleLeft)
                      .OffsetX(1)
                      .ThaiOffsetY(-1)
                      .Font(9)
                      .White()
                      .TextAlign(MiddleLeft),
              }),
      });
}

Element SubFormStaffSelect::Arrow(int firstFrame) {
  constexpr int kTempo = 8;
  return Sprite(R::FormEditor::SEB_ARW_YOKO).Size(30, 30).Frame([this, firstFrame] {
    // Division comes before the remainder, so the frame changes every 8 counts of update_. For the
    // right arrow, counts 0 to 7 give frame 2, 8 to 15 give frame 3, and 16 starts again at 2.
    return firstFrame + update_ / kTempo % 2;
  });
}

}  // namespace merrow
