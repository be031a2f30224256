/*
 * Lays out the result of a research: portrait, level, gauge and figures, on a timeline of 80
 * frames. Frames 0 to 16 play the intro and stop there; the level-up from frame 17 on is seen when
 * a derived class jumps to LevelUpStart, and it stops on the last frame. The elements read the
 * form's fields, so a derived class animates a figure by changing figures_. It also draws the
 * gauge and the marks beside the figures through two hooks that are empty here.
 */
#include "screens/research/SubFormResearchResult.h"

#include "R/Effect.h"
#include "R/Icon.h"
#include "R/Moji.h"
#include "R/Num.h"
#include "R/Thumbnail.h"
#include "R/Window.h"
#include "screens/research/ResearchElements.h"

namespace merrow {

using namespace layout;

namespace {

// Frames count from zero, so the last one, where the timeline stops, is 79.
constexpr int kFrames = 80;

// Where a row's caption and figure stand in from its ends.
struct RowInsets {
  int captionLeft = 16;
  int figureRight = -4;
};
// The upkeep's caption stands closer to its coin and its figure two pixels past the row's right end, so that the widest
// upkeep, six digits and a comma in its own room, leaves a clear pixel after a caption that fills its box.
constexpr RowInsets kUpkeepInsets{.captionLeft = 12, .figureRight = 2};

// dy is measured from the panel's centre. With the default insets the caption ends at 16 + 48 = 64
// and the figure at 116 - 4 = 112, which leaves 48 pixels for the digits; the upkeep's insets give
// 60 to 118, or 58 pixels.
Element FigureRow(int dy, String caption, Element icon, Element figure, RowInsets insets = {}) {
  return Group().Size(116, 20).Centered().OffsetY(dy).Children({
      Text(std::move(caption)).Size(48, 12).Offset(insets.captionLeft, 4).Color(kInk).TextAlign(Center),
      icon,
      figure.Align(MiddleRight).OffsetX(insets.figureRight),
  });
}

// scale is a percentage. The keys join without a gap: transparent at 46, easing in from 47 for 14
// frames, still for 61 and 62, then 17 frames from 63 that end with the timeline. The first three
// hold the sprite on frame 0 and the last does not, which lets it step while the lettering stands.
// A change to one key's start or length has to be carried into the next.
Element LevelUpLettering(int scale) {
  return Sprite(R::Moji::SEB_LEVELUP)
      .Size(54, 20)
      .Scale(scale)
      .Centered()
      .OffsetY(10)
      .StepEvery(8)
      .OnlyInKeys()
      .Keys({KeyFrame(46).Y(17).Alpha(0).Frame(0), KeyFrame(47, 14).Eased().Frame(0), KeyFrame(61, 2).Frame(0),
             KeyFrame(63, 17)});
}

}  // namespace

// The ticket fee and the capacity share one place, 34 below the centre, so their two flags decide
// which is seen, and setting both would print one over the other. The money figures are bound
// through functions that format the current value, so they follow a count-up just as the plain
// numbers do.
Layout SubFormResearchResult::Declare() {
  return Layout()
      .NoFinishProduction()
      .SoftKeys(SOFT::NONE, SOFT::NONE)
      .TimeLine(kFrames, {MyFrameEvent(9).Named(BonusFix), MyFrameEvent(16).Named(BeforeLevelUp).Stop(),
                          MyFrameEvent(17).Named(LevelUpStart), MyFrameEvent(36).Named(LevelUpFix),
                          MyFrameEvent(kFrames - 1).Stop()})
      .Children({
          ScreenWindow({.title = &title_})
              .Touch(kWindowKey)
              .TouchMargin(50, 50, 50, 20)
              .Children({
                  PopularityPlate(),
                  NineSlice(R::Window::IMG_NINE_SLICE_00)
                      .Size(227, 145)
                      .Align(TopCenter)
                      .OffsetY(50)
                      .Children({
                          Portrait(),
                          LevelGauge(),
                          FigureRow(
                              34, u"ﾁｹｯﾄ代", Picture(R::Icon::IMG_ICO16X16_TICKET).Size(16, 16).OffsetY(3),
                              Figure(PLUS_ID_TICKETFEE, [this] { return MoneyDigits(figures_[PLUS_ID_TICKETFEE]); }))
                              .ShownIf(&ticketFeeVisible_),
                          FigureRow(34, u"ｷｬﾊﾟｼﾃｨ", Sprite(R::Icon::SEB_ICO24X24_SPEC).Frame(12).Offset(-6, -4),
                                    Figure(PLUS_ID_CAPACITY, &figures_[PLUS_ID_CAPACITY]))
                              .ShownIf(&capacityVisible_),
                          // The caption is only 48 wide beside its coin, too narrow to add "a day" unshrunk.
                          FigureRow(53, u"維持費",
                                    Picture(R::Icon::IMG_ICO32X32_OKANE).Size(32, 32).Offset(-8, -5),
                                    Figure(PLUS_ID_UPKEEP, [this] { return MoneyDigits(figures_[PLUS_ID_UPKEEP]); })
                                        .Image(R::Num::IMG_NUM_8X10_GRAY),
                                    kUpkeepInsets),
                      }),
                  Text(&name_).Size(113, 15).Offset(8, 33),
              }),
      });
}

// The mark is a child of the number and so moves with it. id has to name the same figure that
// digits reads, or the number would carry another figure's gain.
Element SubFormResearchResult::Figure(PlusId id, Bound<String> digits) {
  return Number(R::Num::SEB_NUM_8X10, std::move(digits))
      .TextAlign(MiddleRight)
      .Children({
          Custom([this, id](const OnDrawData& at) { OnDrawPlus(at.g, at.x, at.y, id); }),
      });
}

// Stands in the window rather than in the panel: it covers 30 to 48 from the top, just above the
// panel's edge at 50.
Element SubFormResearchResult::PopularityPlate() {
  return NineSlice(R::Window::IMG_NINE_SLICE_24)
      .Size(74, 18)
      .Offset(154, 30)
      .Children({
          Group().Size(65, 15).Align(TopRight).Offset(-5, 5).Children({
              Text(u"人気").Size(36, 15).Offset(5, -2).Font(11).Color(42, 101, 173),
              Picture(R::Icon::IMG_ICO32X32_POPULARITY).Size(32, 32).Offset(-23, -12),
              Figure(PLUS_ID_POPULARITY, &figures_[PLUS_ID_POPULARITY])
                  .Image(R::Num::IMG_NUM_8X10_Y_A)
                  .Align(TopRight)
                  .Offset(-1, 4),
          }),
      });
}

// The level and the stock bar come after the thumbnail so that they lie over it.
Element SubFormResearchResult::Portrait() {
  return NineSlice(R::Window::IMG_NINE_SLICE_21)
      .Size(97, 76)
      .Align(TopCenter)
      .OffsetY(3)
      .Children({
          Gradient(Rgb(76, 218, 253), Rgb(176, 240, 254)).Size(94, 74).Align(BottomCenter).OffsetY(-1),
          Sprite(R::Thumbnail::SEB_THUMB).Image(&thumbnailImgId_).Size(78, 58).Align(TopCenter).OffsetY(4),
          Level(),
          StockBar(),
      });
}

// The effect sprite has keys at 17, 20 and 23 for three frames each, so it plays as the level-up
// starts and is gone from frame 26. The MAX lettering appears when the gauge is hidden.
Element SubFormResearchResult::Level() {
  return Group()
      .Size(45, 13)
      .Align(BottomCenter)
      .Offset(29, -63)
      .Children({
          Number(R::Num::SEB_NUM_8X10, &level_)
              .Image(R::Num::IMG_NUM_8X10_Y)
              .Centered()
              .Offset(12, -5)
              .TextAlign(TopRight),
          Sprite(R::Effect::SEB_DROPITEM00)
              .Offset(9, -15)
              .OnlyInKeys()
              .Keys({KeyFrame(17, 3).Frame(0), KeyFrame(20, 3).Frame(1), KeyFrame(23, 3).Frame(2)}),
          Sprite(R::Moji::SEB_LEVEL)
              .Size(14, 10)
              .Centered()
              .OffsetX(-9)
              .Children({Sprite(R::Moji::SEB_MAX).Offset(7, 8).HiddenIf(&gaugeVisible_)}),
      });
}

// The clip is 40 high and moved up by 40, so its lower edge meets the top of the bar, and
// lettering that reaches lower is cut off there instead of covering the stock. A true
// showDoubleSizeLevelup_ picks the unscaled lettering, a false one the lettering at 175 percent.
Element SubFormResearchResult::StockBar() {
  return Gradient(Rgb(25, 151, 252), Rgb(81, 221, 253))
      .Size(94, 13)
      .Align(BottomCenter)
      .OffsetY(-1)
      .Children({
          Text(u"所持数").Size(41, 15).Offset(38, 2).Font(9).Color(kInk),
          Figure(PLUS_ID_STOCK, &figures_[PLUS_ID_STOCK]).Align(MiddleRight).OffsetX(-3),
          Clip().Size(95, 40).OffsetY(-40).Children({
              LevelUpLettering(175).HiddenIf(&showDoubleSizeLevelup_),
              LevelUpLettering(100).ShownIf(&showDoubleSizeLevelup_),
          }),
      });
}

// The "+1" eases in over four frames from 5, so it has arrived at frame 9, where BonusFix fires.
// It is hidden from 17, when the level-up begins.
Element SubFormResearchResult::LevelGauge() {
  // The sheet draws "m" as its plus sign.
  return Group()
      .Size(81, 12)
      .Offset(73, 82)
      .ShownIf(&gaugeVisible_)
      .Children({
          Custom([this](const OnDrawData& at) { OnDrawGauge(at.g, at.x, at.y); }).Offset(-4, -3),
          Number(R::Num::SEB_NUM_10X10, u"m1", {.padding = -3})
              .Image(R::Num::IMG_NUM_10X10_Y)
              .Offset(82, -2)
              .TextAlign(TopRight)
              .Keys({KeyFrame(4).Y(1).Alpha(0), KeyFrame(5, 4).Eased(), KeyFrame(17, 33).Hidden()}),
      });
}

}  // namespace merrow
