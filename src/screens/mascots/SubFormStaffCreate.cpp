/*
 * Lays out the card on which points are spread over a mascot's parameters, and holds the
 * arithmetic behind it. A value on show is the original plus the points added here, so nothing is
 * written to the mascot while the player tries things out. Texts, numbers and visibility are bound
 * to fields or to lambdas, so a derived form changes the fields and the card follows. Touches
 * carry key ids, which the derived form turns into changes.
 */
#include "screens/mascots/SubFormStaffCreate.h"

#include "R/Com.h"
#include "R/Effect.h"
#include "R/Icon.h"
#include "R/Num.h"
#include "R/Window.h"
#include "park/util/Define.h"
#include "screens/mascots/MascotElements.h"

namespace merrow {

using namespace layout;

namespace {

// Shared by the clamp, the test for raising and the MAX label, so the three agree on when a
// parameter is full.
constexpr int kMaxParam = Define::MAX_MASCOT_PARAMETER_VALUE;

// Both arrows lie side by side in one picture, 7 wide each: source 0 is the left one and 7 the
// right one. They take no focus themselves, since the number box between them passes left and
// right on as their keys.
Element Arrow(int sourceX, CUSTOM_KEY_ID key) {
  return Picture(R::Com::IMG_SCROLLARW)
      .Source(sourceX, 0, 7)
      .Size(7, 11)
      .Touch(key)
      .TouchOn(Key::STATE::KEYPRESS)
      .NoFocus();
}

}  // namespace

// The sum is held between 0 and the maximum, so an original value already above the maximum shows
// as the maximum and cannot be raised.
int SubFormStaffCreate::ParamNum(int param) const {
  return std::clamp(paramOrgValues_[param] + plusNums_[param], 0, kMaxParam);
}

// Both limits count: a parameter two below the maximum takes two points however many are left, and
// with no points left none can be raised.
bool SubFormStaffCreate::CanRaise(int param) const { return pointLeft_ > 0 && ParamNum(param) < kMaxParam; }

Layout SubFormStaffCreate::Declare() {
  // The profile comes first in the list, followed by a row and a stepper for each parameter. Row
  // and stepper are separate children of the panel, not nested, so each works out its own
  // position.
  List<Element> panel = Profile();
  for (int param = 0; param < MascotData::PARAM_NUM; ++param) {
    panel.Add(ParamRow(param));
    panel.Add(Stepper(param));
  }
  // The OK button and the hint about spending points are tied to the same flag in opposite ways,
  // so exactly one of them is on show.
  return Layout()
      .SoftKeys(SOFT::NONE, SOFT::NONE)
      .NoFinishProduction()
      .Children({
          ScreenWindow({.title = u"マスコット", .picture = R::Window::IMG_WINDOW_NINE_SLICE_00, .stretch = true})
              .Children({
                  NineSlice(R::Window::IMG_NINE_SLICE_00).Size(225, 160).Offset(8, 29).Children(panel),
                  MascotButton(kOkKey, u"OK", /*captionY=*/0)
                      .Centered()
                      .OffsetY(94)
                      .TouchMargin(20, 6, 22, 34)
                      .ShownIf(&buttonVisible_),
                  PointsBox().Offset(36, 161),
                  Text(u"割り振った場所の人気がUPします")
                      .Size(213, 21)
                      .Align(BottomCenter)
                      .OffsetY(-4)
                      .TextAlign(Center)
                      .HiddenIf(&buttonVisible_),
              }),
      });
}

// Builds the top of the card: workplace, name plate and portrait. A negative `facilityIconFrame_`
// hides the icon, which is how a mascot without a zone is shown. Touching the name plate sends
// `kNameKey`, which the derived form answers with the name input.
List<Element> SubFormStaffCreate::Profile() {
  return {
      Gradient(Rgb(255, 144, 206), Rgb(248, 88, 171), 2)
          .Size(137, 17)
          .Offset(81, 34)
          .Children({
              Sprite(R::Icon::SEB_ICO16X16_FACILITY)
                  .Frame(&facilityIconFrame_)
                  .Size(16, 16)
                  .Align(MiddleLeft)
                  .OffsetX(2)
                  .ShownIf([this] { return facilityIconFrame_ >= 0; }),
              Text(&facilityName_).Size(90, 10).Centered().OffsetX(-2).Font(10).White().TextAlign(TopCenter),
          }),
      MascotPlate().Size(137, 20).Offset(81, 7).Touch(kNameKey).Children({
          Picture(R::Icon::IMG_ICO32X32_PENCIL).Size(16, 16).Offset(126, 2).Blink(),
          Text(&name_).Size(130, 15).Align(MiddleLeft).OffsetX(4).TextAlign(MiddleLeft),
      }),
      MascotPortraitFrame().Size(70, 51).Offset(8, 4).Children({
          MascotPortraitSky().Size(66, 47).Offset(2, 2).Children({
              MascotFigure(&charaImgId_).Align(BottomCenter).Offset(17, 43).StepEvery(),
          }),
          Picture(R::Icon::IMG_ICO32X32_POPULARITY)
              .Size(16, 16)
              .Offset(9, 1)
              .Children({
                  Number(R::Num::SEB_NUM_8X10, &popularity_).Offset(48, 3),
              }),
      }),
  };
}

// The gauge gets two getters, for the original value and for the current one, so it can tell the
// added points from what was there before. The lambdas copy `param`, because they are called long
// after the loop in Declare has ended. Rows are 25 apart: parameter 2 sits at 59 + 2 * 25 = 109.
Element SubFormStaffCreate::ParamRow(int param) {
  return MascotPlate()
      .Size(131, 20)
      .Align(TopCenter)
      .Offset(-41, 59 + 25 * param)
      .Children({
          Box({kMascotPlateBlue})
              .Size(72, 20)
              .OffsetX(1)
              .Children({
                  MascotParamIcon(param).OffsetY(2),
                  Text(Define::MASCOT_PARAMETER_NAMES[param])
                      .Size(53, 15)
                      .Offset(17, 3)
                      .Font(11)
                      .White()
                      .TextAlign(TopCenter),
              }),
          MascotParamGauge([this, param] { return paramOrgValues_[param]; }, [this, param] { return ParamNum(param); }),
      });
}

// The number holds the key focus for both its arrows.
Element SubFormStaffCreate::Stepper(int param) {
  // The parameter's index is added to a base id, and OnTouch in the derived form compares against
  // the same sums. The left, right and item ids therefore each need PARAM_NUM consecutive values
  // that do not run into one another.
  const CUSTOM_KEY_ID minus = CUSTOM_KEY_ID::SETTING_LEFT + param, plus = CUSTOM_KEY_ID::SETTING_RIGHT + param;
  return Group()
      .Size(91, 24)
      .Offset(128, 57 + 24 * param)
      .Children({
          Gradient(Rgb(76, 90, 116), Rgb(80, 102, 148), 2)
              .Size(46, 20)
              .Offset(29, 2)
              .Touch(CUSTOM_KEY_ID::SETTING_ITEM + param)
              .Focus({.ForceOnTouchCustomKeyIdRight = plus, .ForceOnTouchCustomKeyIdLeft = minus})
              .Children({
                  MascotParamNumber([this, param] { return ParamNum(param); },
                                    [this, param] { return CanLower(param); })
                      .Offset(27, 6),
                  Arrow(0, minus).Offset(-13, 5).TouchMargin(26, 6).ShownIf([this, param] { return CanLower(param); }),
                  Arrow(7, plus).Offset(52, 4).TouchMargin(29, 6, 26, 6).ShownIf([this, param] {
                    // `pointLeft_` is common to all parameters, so spending the last point hides
                    // every right arrow at once, while left arrows remain wherever a point can be
                    // taken back.
                    return CanRaise(param);
                  }),
              }),
          Label(u"MAX")
              .Offset(84, 7)
              .Font(10)
              .Color(241, 241, 98)
              .Outline(32, 32, 32)
              .TextAlign(Center)
              .ShownIf([this, param] { return ParamNum(param) == kMaxParam; }),
      });
}

// Shows the points left, with the bonus beside them in its own tag until it is added to the total.
// The sparkle lies over the number and is controlled by its own flag and frame, so it can play
// after the tag has gone.
Element SubFormStaffCreate::PointsBox() {
  return NineSlice(R::Window::IMG_NINE_SLICE_16)
      .Size(158, 22)
      .Children({
          Label(u"ﾎﾞｰﾅｽ pt").Align(MiddleLeft).Offset(45, -6).White().Outline(0, 112, 192).TextAlign(TopCenter),
          Number(R::Num::SEB_NUM_8X10, &pointLeft_).Image(R::Num::IMG_NUM_8X10_Y).Scale(110).Offset(132, 6),
          Sprite(R::Effect::SEB_DROPITEM00)
              .Frame(&effectFrame_)
              .Size(44, 44)
              .Align(MiddleLeft)
              .OffsetX(100)
              .ShownIf(&effectVisible_),
          NineSlice(R::Window::IMG_NINE_SLICE_24)
              .Size(53, 18)
              .Offset(138, 2)
              .ShownIf(&bonusVisible_)
              .Children({
                  MascotBonusMark().Offset(4, 3),
                  MascotBonusNumber(&bonusNum_).Image(R::Num::IMG_NUM_10X10_Y).Offset(48, 4),
              }),
      });
}

}  // namespace merrow
