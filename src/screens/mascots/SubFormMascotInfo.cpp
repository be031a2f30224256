/*
 * Builds the element tree of a mascot's card out of fields that its subclass fills. Declare hangs
 * two cards in one window and lets the timeline's frame choose between them: the poster on Free,
 * the figures on Contracted and SubMascot. The builders below each make one piece and bind it to
 * field addresses or lambdas, so the picture changes when the fields are written, not by
 * rebuilding elements. Touches leave as the keys kNominateKey, kNameKey and kParentKey, which the
 * subclass answers.
 */
#include "screens/mascots/SubFormMascotInfo.h"

#include "R/Ev.h"
#include "R/Gauge.h"
#include "R/Icon.h"
#include "R/Moji.h"
#include "R/Num.h"
#include "R/Sns.h"
#include "R/Window.h"
#include "park/util/Define.h"
#include "screens/build/Prices.h"
#include "screens/hud/Parts_DialogueSub.h"
#include "screens/mascots/MascotElements.h"

namespace merrow {

using namespace layout;

namespace {

constexpr int kCaptionBlue = Rgb(42, 101, 173), kTagBlue = Rgb(54, 135, 255);
// The parent's figure is held on this one frame, in the panel and on the button alike, while the
// card's own mascot is animated by StepEvery.
constexpr int kStandingFrame = 21;

// Takes a bound string, so a caller passes a field's address, or a lambda where the number must be
// formatted first, as the salary is.
Element Digits(Bound<String> text) { return Number(R::Num::SEB_NUM_8X10, std::move(text)); }

Element PopularityIcon() { return Picture(R::Icon::IMG_ICO32X32_POPULARITY).Size(32, 32); }

Element Tag(int width, Bound<String> text) {
  return Box({kTagBlue})
      .Size(width, 10)
      .Children({
          Text(std::move(text)).Size(width, 11).Centered().Font(8).White().TextAlign(Center),
      });
}

}  // namespace

// The states are numbered by TimeLineEventId and counted by MAX_ID, here 3, so a new state belongs
// before MAX_ID. One card excludes the frame Free and the other is limited to it, so exactly one
// of them shows.
Layout SubFormMascotInfo::Declare() {
  return Layout().States(MAX_ID).Pages().Children({
      ScreenWindow({.title = &title_, .arrowMargins = {40, 40, 40, 0}})
          .Children({
              ContractedCard().NotOnFrames({Free}),
              MascotButton(kNominateKey, u"指名する")
                  .Centered()
                  .OffsetY(93)
                  .TouchMargin(20, 10, 20, 20)
                  .ShownIf(&buttonEnable_),
              CandidateCard().OnFrames({Free}),
              Part(&parts_Dialogue_, {.keptWhenHidden = true})
                  .Size(226, 62)
                  .Align(MiddleLeft)
                  .OffsetX(18)
                  .ShownIf(&dialogVisible_),
          }),
  });
}

// Holds two faces, switched by isSubMascot_: the zone's icon and name, or a fixed label for a sub
// mascot. The positions are parameters because the two cards space them differently: under
// contract the icon, 16 wide, starts at 3 and ends at 19, and the name starts at 20.
Element SubFormMascotInfo::ZoneRibbon(int topColor, int iconX, int iconY, int nameX, int nameY) {
  return Gradient(topColor, Rgb(253, 89, 175), 2)
      .Children({
          Sprite(R::Icon::SEB_ICO16X16_FACILITY)
              .Frame(&zoneFrame_)
              .Size(16, 16)
              .Align(MiddleLeft)
              .Offset(iconX, iconY)
              .HiddenIf(&isSubMascot_),
          Text(&zoneName_)
              .Size(101, 10)
              .Align(MiddleLeft)
              .Offset(nameX, nameY)
              .Font(10)
              .White()
              .HiddenIf(&isSubMascot_),
          Text(u"サブマスコット").Size(101, 10).Centered().Font(10).White().TextAlign(Center).ShownIf(&isSubMascot_),
      });
}

// Under contract

Element SubFormMascotInfo::ContractedCard() {
  // The rows are 20 high at a pitch of 25, so they lie at 0, 25 and 50, and the third ends at 70,
  // the height of the white box that holds them. A further parameter would need a taller box or a
  // closer pitch.
  List<Element> paramRows;
  for (int param = 0; param < MascotData::PARAM_NUM; ++param) paramRows.Add(ParamRow(param));

  // The white box with the parameter rows and the parent's panel share one area and must stay on
  // different frames. The box runs from x = 229 - 7 - 131 = 91 to 222, and the panel from 117 to
  // 191 lies within it.
  return Group().Size(230, 187).Align(TopCenter).OffsetY(28).Children({
      MascotPlate().Size(124, 20).Offset(3, 4).Touch(kNameKey).TouchMargin(10, 5).Children({
          Text(&name_).Size(130, 15).Align(MiddleLeft).OffsetX(4).TextAlign(MiddleLeft),
      }),
      NineSlice(R::Window::IMG_NINE_SLICE_24)
          .Size(74, 18)
          .Offset(150, 5)
          .Children({
              Group().Size(79, 15).Align(TopRight).Offset(-6, 5).Children({
                  Text(u"人気").Size(37, 15).Offset(18, -2).Font(11).Color(kCaptionBlue),
                  Digits(&popularity_).Image(R::Num::IMG_NUM_8X10_Y_A).Align(TopRight).OffsetY(-1),
                  PopularityIcon().Offset(-9, -12),
              }),
          }),
      NineSlice(R::Window::IMG_NINE_SLICE_00)
          .Size(229, 155)
          .OffsetY(27)
          .Children({
              ZoneRibbon(Rgb(255, 144, 206), 3, 0, 20, 1).Size(131, 17).Align(TopRight).Offset(-7, 5),
              Group().Size(131, 20).Align(TopRight).Offset(-7, 23).Children({
                  Text(u"給料").Size(50, 15).Offset(17, 2).Color(kInk).TextAlign(Center),
                  Picture(R::Icon::IMG_ICO32X32_OKANE).Size(32, 32).Offset(-6, -6),
                  Digits([this] { return MoneyDigits(salary_); }).Align(TopRight).Offset(-1, 4),
              }),
              Portrait().Offset(5, 5),
              Box({kMascotPaleBlue})
                  .Size(80, 23)
                  .Offset(7, 89)
                  .Children({
                      Text(u"契約済み").Size(47, 12).Offset(2, 7).Font(11).Color(kCaptionBlue).TextAlign(Center),
                      Digits(&stockNum_).Align(MiddleLeft).Offset(74, -4),
                  }),
              Box({kWhite}).Size(131, 70).Align(TopRight).Offset(-7, 44).OnFrames({Contracted}).Children(paramRows),
              Text(&explain_).Size(216, 23).Align(BottomCenter).OffsetY(-9).Font(10).Color(kInk).TextAlign(Center),
              ParentPanel().Offset(117, 50).OnFrames({SubMascot}),
          }),
  });
}

// The level and its gauge hang together: the level's sprite is a child of the bar, so the
// Contracted condition on the bar hides both for a sub mascot. The figure is outside that
// condition and shows on either frame.
Element SubFormMascotInfo::Portrait() {
  return MascotPortraitFrame().Size(84, 109).Children({
      MascotPortraitSky().Size(80, 105).Centered().Children({
          MascotFigure(&charaImgId_).Centered().Offset(17, 24).StepEvery(),
          GaugeBar(R::Gauge::IMG_GAUGE_03, &gauge_, {.margin = 1})
              .Size(72, 8)
              .Align(TopCenter)
              .OffsetY(72)
              .OnFrames({Contracted})
              .Children({
                  Sprite(R::Moji::SEB_LEVEL)
                      .Size(14, 10)
                      .Offset(-2, -12)
                      .Children({
                          Number(R::Num::SEB_NUM_8X10, &level_, {.padding = -1})
                              .Image(R::Num::IMG_NUM_8X10_Y)
                              .OffsetX(16)
                              .TextAlign(TopLeft),
                      }),
              }),
      }),
  });
}

// The level stands at the name plate's right end, just left of the first star, so that no star is hidden under it.
Element SubFormMascotInfo::ParamRow(int param) {
  // The two widths depend on each other. The blue plate spans 1 to 72 and the name 1 + 17 = 18 to
  // 60, so a number that ends at 72 and grows leftwards has 12 pixels before it enters the name's
  // box.
  constexpr int kNumberRight = 72, kNameWidth = 42;
  // Captures the index by value, because the elements keep the lambda after this function has
  // returned. It reads params_ anew, so the gauge, the number and the MAX sprite follow a value
  // that is still rising.
  const auto shown = [this, param] { return params_[param]; };
  return MascotPlate()
      .Size(131, 20)
      .OffsetY(25 * param)
      .Children({
          Box({kMascotPlateBlue})
              .Size(71, 18)
              .Offset(1, 1)
              .Children({
                  MascotParamIcon(param).Offset(-1, 1),
                  Text(Define::MASCOT_PARAMETER_NAMES[param])
                      .Size(kNameWidth, 15)
                      .Align(MiddleLeft)
                      .OffsetX(17)
                      .Font(10)
                      .White()
                      .TextAlign(Center),
              }),
          MascotParamGauge([this, param] { return oldParams_[param]; }, shown),
          Group()
              .Align(MiddleLeft)
              .OffsetX(kNumberRight)
              .Children({
                  MascotParamNumber(shown, [this, param] { return plusNums_[param] > 0; }).TextAlign(MiddleRight),
                  Custom([this, param](const OnDrawData& at) { OnDrawPlus(at, param); }),
                  Sprite(R::Moji::SEB_MAX).Size(30, 16).Offset(-6, -9).ShownIf([shown] {
                    // Tested with >=, so a value beyond the cap shows the sprite too. The number
                    // has no such condition and stays beneath or beside it.
                    return shown() >= Define::MAX_MASCOT_PARAMETER_VALUE;
                  }),
              }),
      });
}

Element SubFormMascotInfo::ParentPanel() {
  return MascotPortraitFrame().Size(74, 44).Children({
      MascotFigure(&parentImgId_).Frame(kStandingFrame).Offset(36, 32),
      Tag(70, &parentName_).Align(BottomCenter).OffsetY(-1),
      Tag(28, u"親").Offset(1, 1),
  });
}

// At the draft

Element SubFormMascotInfo::CandidateCard() {
  // The money and the zone ribbon have negative offsets, -22 and -20, and so stand above the
  // poster's top edge. The poster's own offset of 50 leaves them the room, so it can't be moved up
  // alone.
  return Picture(R::Ev::IMG_EV_MASCOT00)
      .Size(220, 136)
      .Align(TopCenter)
      .OffsetY(50)
      .Children({
          MascotFigure(&charaImgId_).Scale(200).Centered().Offset(35, 103).StepEvery(),
          MascotPlate().Size(160, 20).Offset(34, 5).Children({
              Text(&name_).Size(130, 15).Centered().TextAlign(Center),
              Group().Size(79, 15).Align(TopCenter).OffsetY(24).Children({
                  Digits(&popularity_).Offset(78, 2),
                  PopularityIcon().Offset(-8, -9).Children(
                      {Label(u"人気").Size(38, 15).FitWidth().Offset(25, 11).Font(10).White().Outline(0, 112, 190)}),
              }),
          }),
          Speech(&explain_, {.thaiBottomMargin = 3}).Align(BottomCenter).Offset(1, -59).LineSpace(2),
          Group().Size(109, 20).Offset(111, -22).Children({
              Digits(&contractMoney_).Offset(105, 11).TextAlign(MiddleRight),
              Text(u"契約金ｸﾗｽ").Size(64, 12).Offset(10, 4).Color(kInk).TextAlign(Center),
              Picture(R::Icon::IMG_ICO16X16_CONTRACT).Size(16, 16).Offset(-3, 3),
          }),
          ZoneRibbon(Rgb(250, 141, 202), 1, -1, 19, 0).Size(103, 17).Align(TopRight).Offset(-118, -20),
          RivalBox().Offset(145, 104),
          ParentButton().Offset(15, 95).ShownIf(&parentButtonVisible_),
      });
}

Element SubFormMascotInfo::RivalBox() {
  // The bound count takes the place of <0> in the caption. The box has no condition of its own, so
  // a count of zero is shown as well.
  return NineSlice(R::Window::IMG_NINE_SLICE_27)
      .Size(73, 30)
      .Blend()
      .Alpha(232)
      .Children({
          Text(u"他から指名 <0>件", &rivalNum_)
              .Size(61, 10)
              .Align(TopRight)
              .Offset(-7, 4)
              .Font(8)
              .TextAlign(MiddleRight),
          Text(u"在籍").Size(47, 12).Offset(5, 15).Font(8).Color(kCaptionBlue).TextAlign(Center),
          Digits(&stockNum_).Align(MiddleLeft).Offset(64, 1),
      });
}

// Scaled to 80 percent, the circle of 38 is drawn about 30 wide, and the touch margin makes up for
// the small target. NoFocus keeps it out of the key focus, so that the card still has one
// focusable button at most and left and right can turn the pages.
Element SubFormMascotInfo::ParentButton() {
  return Picture(R::Sns::IMG_CIRCLE)
      .Size(38, 38)
      .Scale(80)
      .Button(kParentKey)
      .TouchMargin(10, 10)
      .NoFocus()
      .Children({
          MascotFigure(&parentImgId_)
              .Frame(kStandingFrame)
              .Centered()
              .Offset(18, 33)
              .Children({
                  Box({Rgb(30, 45, 255)})
                      .Alpha(180)
                      .Size(26, 11)
                      .Offset(-17, -3)
                      .Children({
                          Text(u"親").Size(26, 11).Font(9).White().TextAlign(Center),
                      }),
              }),
      });
}

}  // namespace merrow
