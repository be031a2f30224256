/*
 * Declares three announcement strips of the same width and timeline, in which the content slides
 * into a clip while the strip itself stays put. Sliding sets the timing and the fanfare, and
 * ItemLayout adds what the two item strips share. Each form supplies its own last event, picture
 * and text.
 */
#include "screens/research/SubFormFurther.h"

#include "R/Com.h"
#include "R/Ev.h"
#include "R/Game.h"
#include "R/Window.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

namespace {

// Frames count from 0, so the last of 40 is 39.
constexpr int kFrames = 40, kLastFrame = kFrames - 1;
constexpr int kWidth = 212;
constexpr int kSkipTimerFrame = 12, kMegaphoneFrame = 14;

// Callers add Stop or End to this event to choose what the timeline does when it gets there.
MyFrameEvent LastFrame() { return MyFrameEvent(kLastFrame).Named(FurtherPage::Fixed); }

Layout Sliding(MyFrameEvent last) {
  return Layout()
      .SoftKeys(SOFT::NONE, SOFT::NONE)
      .TimeLine(kFrames, {MyFrameEvent(2).Named(FurtherPage::PlayFanfare), last});
}

Element Strip(int height, int corner = -1) {
  return Window({.picture = R::Window::IMG_NINE_SLICE_11, .stretch = true, .corner = corner}).Size(kWidth, height);
}

Element Heading() { return Label(u"さらに！").Align(TopCenter).White().Outline(32, 32, 32).TextAlign(Center); }

Element Mascot() { return Sprite(R::Ev::SEB_MASCOT_CHARA00).Frame(1).Scale(200); }

// The text is a child of the icon, so its offset is measured from the icon and both move together.
Element Item(int frame, int x, Element text) {
  return Sprite(R::Game::SEB_BUILD_BUTTON_01).Frame(frame).Offset(x, 23).Children({text.TextAlign(MiddleLeft)});
}

// The mascot and the item rise into the strip from below.
Layout ItemLayout(MyFrameEvent last, int corner, Element item) {
  // The back key appears only on frame 39, once the slide is over. The moving group starts at Y 65
  // in a clip 64 high, just below its foot. The heading is outside that group and so does not
  // move.
  return Sliding(last)
      .Keys({KeyFrame(kLastFrame).SoftKeys(SOFT::NONE, SOFT::MODORU)})
      .Children({
          Strip(62, corner)
              .Children({
                  Clip()
                      .Size(kWidth, 64)
                      .Align(BottomCenter)
                      .Children({
                          Group()
                              .Offset(2, 8)
                              .Keys({KeyFrame(0).Y(65), KeyFrame(1, 24).Eased()})
                              .Children({Mascot().Offset(-9, 6), item}),
                          Heading().Offset(3, 18),
                      }),
              }),
      });
}

}  // namespace

// The clip is 63 high in a strip of 47 and raised by 4, so it reaches 20 pixels above the strip
// and leaves the figures room to stand out over its top edge. The content starts 210 pixels to the
// side, about the strip's whole width.
Layout SubFormFurther::Declare() {
  return Sliding(LastFrame().Stop())
      .Children({
          Strip(47).Children({
              Clip()
                  .Size(kWidth, 63)
                  .Align(BottomCenter)
                  .OffsetY(-4)
                  .Children({
                      Sprite(R::Window::SEB_GETSHOW_BG)
                          .Size(206, 39)
                          .Align(BottomCenter)
                          .OffsetY(-1)
                          .StepEvery(3)
                          .Keys({KeyFrame(0).X(210), KeyFrame(1, 26).Eased()})
                          .Children({
                              Heading().OffsetY(15),
                              Mascot().Offset(7, -8),
                              Picture(R::Com::IMG_EVENT_CHARAS5).Size(60, 60).Align(TopRight).Offset(14, -7).Mirrored(),
                          }),
                  }),
          }),
      });
}

Layout SubFormFurther_skip::Declare() {
  return ItemLayout(
      LastFrame().Stop(), /*corner=*/-1,
      Item(kSkipTimerFrame, 41, Text(u"スキップタイマーを\n1つ手に入れた").Size(105, 30).Offset(26, -2).LineSpace(2)));
}

// Unlike the other two strips, this one ends its timeline on the last frame instead of stopping
// there. Thai text gets wider line spacing and its own vertical offset.
Layout SubFormFurther_osusume::Declare() {
  return ItemLayout(LastFrame().End(), /*corner=*/40,
                    Item(kMegaphoneFrame, 40,
                         Text(u"オススメメガホンを\n１つ手に入れた")
                             .Size(105, 24)
                             .Offset(26, 1)
                             .LineSpace(TH() ? 4 : 0)
                             .ThaiOffsetY(-2)));
}

}  // namespace merrow
