/*
 * Lays out the page for one cast member, with a portrait, an explanation, two sums of money and
 * two abilities. The elements point at card_, contractImgId_, buttonText_ and isApplicant_, so
 * another member can be shown by writing new values to these fields. isApplicant_ switches between
 * the pair of buttons for an employee and the single one for an applicant.
 */
#include "screens/staff/SubFormStaffInfo.h"

#include "R/Ev.h"
#include "R/Icon.h"
#include "R/Num.h"
#include "R/Window.h"
#include "park/tables/StaffData.h"
#include "park/util/Define.h"
#include "screens/build/Prices.h"
#include "screens/staff/StaffElements.h"
#include "ui/forms/FormUtil.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;
using namespace staff;

namespace {

constexpr int kButtonBrown = Rgb(58, 38, 9);

// amount is kept as a pointer and read when the number is formatted, so it must point at a field
// that lives as long as the layout. digitsImgId may be a fixed image or a pointer to a changing
// one, such as contractImgId_. parameter indexes STAFF_PARAMETER_NAMES and must be within it.
Element MoneyRow(int parameter, const Element& icon, const int* amount, Bound<int> digitsImgId) {
  return Box({kPlatePale})
      .Size(131, 18)
      .Align(TopCenter)
      .Children({
          Box({kPlateBlue})
              .Size(59, 18)
              .Children({
                  Text(Define::STAFF_PARAMETER_NAMES[parameter])
                      .Size(39, 15)
                      .Offset(19, 2)
                      .Color(32, 32, 32)
                      .TextAlign(MiddleLeft),
                  icon,
              }),
          Number(R::Num::SEB_NUM_8X10, [amount] { return MoneyDigits(*amount); })
              .Image(std::move(digitsImgId))
              .Align(TopRight)
              .Offset(-1, 4)
              .TextAlign(TopRight),
      });
}

}  // namespace

Layout SubFormStaffInfo::Declare() {
  // The row is ignored because the page shows one card, while AbilityRow and TypeBand expect a
  // lookup by row.
  const CardOf card = [this](int) -> const StaffCard& { return card_; };
  // The 16-pixel contract icon at 2 and the 32-pixel salary icon at -6 are both centred on 10. The
  // two contract buttons share kContractKey, so a touch is handled alike, and differ in place,
  // colour and touch margin.
  return Layout().Pages().Children({
      ScreenWindow({.title = u"キャスト情報", .pageNumber = true})
          .Children({
              NineSlice(R::Window::IMG_NINE_SLICE_00)
                  .Size(229, 131)
                  .Align(TopCenter)
                  .OffsetY(53)
                  .Children({
                      Portrait(),
                      ExplanationBar(),
                      MoneyRow(StaffData::PARAM_CONTRACT_MONEY,
                               Picture(R::Icon::IMG_ICO16X16_CONTRACT).Size(16, 16).Offset(2, 2), &card_.contractMoney,
                               &contractImgId_)
                          .Offset(38, 11),
                      MoneyRow(StaffData::PARAM_SARALY,
                               Picture(R::Icon::IMG_ICO32X32_OKANE).Size(32, 32).Offset(-6, -6), &card_.salary,
                               R::Num::IMG_NUM_8X10_B)
                          .Offset(38, 30),
                      AbilityRow(card, StaffData::PARAM_RANGE, 131, 69).Align(TopCenter).Offset(38, 50),
                      AbilityRow(card, StaffData::PARAM_EFFECT_VALUE, 131, 69).Align(TopCenter).Offset(38, 70),
                  }),
              Text(&card_.name).Size(105, 15).Offset(13, 34).TextAlign(MiddleLeft),
              TextButton(&buttonText_, kContractKey, -2, kButtonBrown)
                  .Align(BottomCenter)
                  .Offset(-50, -6)
                  .TouchMargin(0, 20)
                  .HiddenIf(&isApplicant_),
              TextButton(u"配属先変更", kReplaceKey, -2, kButtonBrown)
                  .Align(BottomCenter)
                  .Offset(50, -6)
                  .TouchMargin(0, 20)
                  .HiddenIf(&isApplicant_),
              TextButton(&buttonText_, kContractKey, -2)
                  .Align(BottomCenter)
                  .OffsetY(-6)
                  .TouchMargin(40, 20)
                  .ShownIf(&isApplicant_),
              TypeBand(card).Offset(130, 33),
          }),
  });
}

// The background, 67 by 74 in a box of 71 by 78, leaves a border of 2 on all sides.
Element SubFormStaffInfo::Portrait() {
  return Box({Rgb(137, 146, 150), kWhite})
      .Size(71, 78)
      .Offset(9, 10)
      .Children({
          Picture(R::Ev::IMG_STAFF_INFO_BG).Size(67, 74).Align(TopCenter).OffsetY(2),
          Figure(&card_.charaImgId).Offset(35, 68).Scale(200),
      });
}

// The pale box starts at 19, just past the icon, which spans 2 to 18, and ends at 207 of 209.
Element SubFormStaffInfo::ExplanationBar() {
  return Box({Rgb(253, 162, 54), kWhite})
      .Size(209, 20)
      .Align(TopCenter)
      .Offset(-1, 97)
      .Children({
          Box({Rgb(254, 236, 167)})
              .Size(188, 16)
              .Offset(19, 2)
              .Children({
                  Text(&card_.explain).Size(185, 16).OffsetX(2).Color(kCaptionBlue).TextAlign(MiddleLeft),
              }),
          Picture(R::Icon::IMG_ICO16X16_STAFF_SKILL).Size(16, 16).Offset(2, 2),
      });
}

}  // namespace merrow
