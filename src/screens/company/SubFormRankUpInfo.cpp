/*
 * Lays out the window that shows a park's stars and the goals for its next rank. It works by
 * states rather than a running timeline: one state shows a dialogue, three show the goal list, and
 * FiveStars shows a stage with a message instead. The name, the star row and the bottom strip stay
 * outside these choices, and the strip follows flags of its own. Completed also lays balloons and
 * a banner over the whole screen.
 */
#include "screens/company/SubFormRankUpInfo.h"

#include "R/Com.h"
#include "R/Ev.h"
#include "R/Icon.h"
#include "R/Window.h"
#include "park/util/Random.h"
#include "screens/company/Festivities.h"
#include "screens/hud/Parts_DialogueSub.h"
#include "screens/title/Decorations.h"
#include "ui/forms/FormUtil.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

namespace {

constexpr int kBlue = Rgb(0, 112, 192);

// The area starts 50 above the screen and is 70 taller than it, so it ends 20 below the lower edge
// and balloons can enter and leave out of sight. Its size is read through lambdas that hold the
// screen by reference, so the screen must outlive the element.
Element RisingBalloons(const SubFormEx& screen) {
  constexpr int kLife = 100, kLooks = 7;
  const auto spawn = [](int id) {
    // The random child id chooses one of the looks given by CeremonyBalloons, so kLooks must agree
    // with the number of children there.
    return Particle(id, {.life = kLife, .childId = math::Random::Rand(kLooks), .maxScale = 150});
  };
  return Emitter({.life = kLife,
                  .interval = 5,
                  .limit = 50,
                  .scatter = EmitterOptions::Scatter::Width,
                  .spawn = spawn,
                  .motion = Drift(/*rises=*/true, 50, 16, 1)})
      .OffsetY(-50)
      .Width([&screen] { return screen.GetGameWidth() + 1; })
      .Height([&screen] { return screen.GetGameHeight() + 70; })
      .Children(CeremonyBalloons());
}

// Listed after the balloons in Declare, so it is drawn over them.
Element CompleteBanner() {
  return NineSlice(R::Window::IMG_OPENING_BG)
      .Size(225, 27)
      .Centered()
      .Blink()
      .Children({
          Label(u"コンプリート！").Centered().Font(13).Color(255, 223, 0).Outline(0, 0, 0).TextAlign(Center),
      });
}

}  // namespace

// The instruction and the button share the bottom of the window, at offsets -3 and -2, and each
// has its own flag; setting both would draw one over the other. The button reports its press as
// Key::ID::USER1. The star row takes five explicit positions, about 15 apart, rather than a
// computed interval.
Layout SubFormRankUpInfo::Declare() {
  return Layout()
      .States(MAX_ID)
      .FadeIn(ScreenEffectType::CURTAIN)
      .FadeOut(ScreenEffectType::CURTAIN)
      .Children({
          StageCurtain(),
          Window({.picture = R::Window::IMG_NINE_SLICE_31, .stretch = true})
              .Size(240, 226)
              .OffsetY([] { return FormUtil::WindowOffsetY(kScreenWindowHeight); })
              .Children({
                  Sprite(R::Com::SEB_CHARA02).Offset(10, 9).Size(30, 30),
                  Picture(R::Com::IMG_EVENT_CHARAS36).Source(0, 0, 30, 30).Offset(200, 9).Size(30, 30).Mirrored(),
                  Box({Rgb(100, 44, 27), Rgb(134, 59, 36)}).Size(234, 168).Align(TopCenter).OffsetY(32),
                  Panel(),
                  Text(&name_).Size(110, 15).Align(TopCenter).OffsetY(5).White().TextAlign(TopCenter),
                  Picture(R::Window::IMG_RANKUP_STAR_BG)
                      .Size(210, 40)
                      .Align(TopCenter)
                      .OffsetY(12)
                      .Children({
                          // Our star plate holds the stars in an inset of its own; a white fill would also cover
                          // the lower half of the park's name above it.
                          Group().Size(98, 32).Centered().OffsetY(-4).Children(RankStars(&stars_, {2, 18, 33, 48, 63})),
                      }),
                  Goals().OnFrames({Exist, NotCompleted, Completed}),
                  Text(&instructionText_)
                      .Size(227, 20)
                      .Align(BottomCenter)
                      .OffsetY(-3)
                      .TextAlign(Center)
                      .ShownIf(&instructionVisible_),
                  Picture(R::Window::IMG_BUTTON_00)
                      .Id(kButton)
                      .Size(94, 24)
                      .Align(BottomCenter)
                      .OffsetY(-2)
                      .Button(Key::ID::USER1)
                      .TouchMargin(10, 10)
                      .ShownIf(&buttonVisible_)
                      .Children({
                          Text(&buttonName_).Size(94, 15).Centered().OffsetY(-1).Color(9, 29, 58).TextAlign(Center),
                          Picture(R::Icon::IMG_ICO24X24_DIALOG_DECISION).OffsetX(2).Size(24, 24),
                      }),
              }),
          Group().FullScreen().OnFrames({Completed}).Children({RisingBalloons(*this), CompleteBanner()}),
      });
}

// The title, the dialogue and the FiveStars stage share this panel. The stage picture is 108 high
// in a clip of 96 and aligned to the bottom, so its top 12 are cut off. The title is hidden on
// FiveStars because it would lie over the stage, which starts at nearly the same height.
Element SubFormRankUpInfo::Panel() {
  // Makes a new sprite per call, so giving one figure another image leaves its partner unchanged.
  const auto cheering = [] { return Sprite(R::Ev::SEB_RANKUP_CHARA00).Size(30, 30).StepEvery(6); };
  return NineSlice(R::Window::IMG_NINE_SLICE_27)
      .Size(223, 160)
      .Align(TopCenter)
      .OffsetY(36)
      .Children({
          Text(&title_).Size(155, 12).Align(TopCenter).OffsetY(8).Font(10).TextAlign(Center).NotOnFrames({FiveStars}),
          Part(&parts_Dialogue_, {.keptWhenHidden = true}).Offset(10, 46).Size(226, 62).OnFrames({NotExist}),
          Clip()
              .Size(206, 96)
              .Align(TopCenter)
              .OffsetY(9)
              .OnFrames({FiveStars})
              .Children({
                  Picture(R::Ev::IMG_RANKUP_BG)
                      .Size(206, 108)
                      .Align(BottomCenter)
                      .Children({
                          RankUpConfetti(),
                          Custom([this](const OnDrawData& at) { OnDrawMascots(at); })
                              .Size(36, 45)
                              .Align(BottomCenter)
                              .Offset(16, 32),
                          cheering().Image(R::Ev::IMG_RANKUP_CHARA01).Align(TopRight).Offset(-44, 74),
                          cheering().Offset(46, 74),
                      }),
              }),
          Text(&message_).Size(208, 46).Align(BottomCenter).LineSpace(6).OnFrames({FiveStars}),
      });
}

// Row count comes from conditions_; checkFrames_, currents_ and completeTexts_ are read by the
// same row and must match it in length and order. Within a cell of 27, the condition lies on a
// white box 20 high, while the current value starts 13 down and reaches below that box.
Element SubFormRankUpInfo::Goals() {
  // Five rows of 27 make 135, more than the group's 120, so the centred list, moved up by 7,
  // starts about 14 above the group. The heading at -28 is 12 high and ends at -16, just clear of
  // the first row.
  return Group().Size(220, 120).Centered().OffsetY(19).Children({
      Rows(ListOf(&conditions_).Cell(216, 27).Visible(1, 5).Bar(1).FillSelection().Leave({}))
          .Centered()
          .OffsetY(-7)
          .Children({
              Box({kWhite}).OffsetY(1).Size(215, 20).Children({
                  Text(&conditions_)
                      .Size(150, 13)
                      .Align(MiddleLeft)
                      .Offset(19, -3)
                      .Font(10)
                      .Color(32, 32, 32)
                      .TextAlign(MiddleLeft),
                  Sprite(R::Window::SEB_RANKUP_STAR).Frame(&checkFrames_).OffsetY(-2).Size(19, 19),
                  Text(&currents_)
                      .Size(79, 12)
                      .Align(TopRight)
                      .Offset(-2, 13)
                      .Font(10)
                      .Color(kBlue)
                      .TextAlign(MiddleRight),
                  Label(&completeTexts_)
                      .Align(BottomRight)
                      .Offset(-55, -1)
                      .Font(10)
                      .Color(kBlue)
                      .TextAlign(MiddleRight)
                      .ShownIf(&completeDebugVisible_),
              }),
              Line(Rgb(218, 243, 255)).Size(213, 0).Align(BottomLeft),
          }),
      Text(u"現在").Size(30, 12).Align(TopRight).Offset(-6, -28).Font(10).Color(kBlue).TextAlign(Center),
  });
}

}  // namespace merrow
