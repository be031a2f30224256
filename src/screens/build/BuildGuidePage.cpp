#include "screens/build/BuildGuidePage.h"

#include "R/Ev.h"
#include "R/Window.h"
#include "ui/forms/FormUtil.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

namespace {

constexpr int kWindowHeight = 220;

Element Animation(SebId sheet) { return Sprite(sheet).Size(192, 192).Offset(20, 3).StepEvery(5); }

}  // namespace

Layout BuildGuidePage::Page(const Element& illustration, const String& advice) {
  return Layout().TouchAnywhere().Children({
      Window({.picture = R::Window::IMG_NINE_SLICE_03, .stretch = true})
          .Size(232, kWindowHeight)
          // Centred on a screen lying on its side, the window's top would reach over the status bar's lower edge.
          .OffsetY([] { return FormUtil::WindowOffsetYBelowTopBar(kWindowHeight); })
          .Children({
              illustration,
              Gradient(Rgb(47, 144, 252), Rgb(86, 203, 253), 2).Size(229, 34).Offset(1, 178),
              NineSlice(R::Window::IMG_NINE_SLICE_00)
                  .Size(200, 30)
                  .Offset(26, 180)
                  .Children({Text(advice).Size(199, 24).Centered().Font(11).TextAlign(Center)}),
              Clip().Size(36, 28).OffsetY(181).Children(
                  {Picture(R::Window::IMG_REPORT_CHARA).Size(30, 30).OffsetX(-1)}),
          }),
  });
}

Layout SubFormBuildGuide1::Declare() {
  return Page(Animation(R::Ev::SEB_EV_GUID_00), u"コースを選択して広げてみましょう");
}

Layout SubFormBuildGuide2::Declare() { return Page(Animation(R::Ev::SEB_EV_GUID_01), u"コースを高くしてみましょう"); }

Layout SubFormBuildGuide3::Declare() {
  enum TimeLineEventId { Plain, Marked, Again };
  constexpr int kHold = 15;
  // The balloon stands on the path in the picture's lower left, the tip of its tail two rows of lawn above the two
  // lines of the picture's frame (its foot, drawn from y 14, at 174 and 173), so that it points at the path rather than
  // running into the frame, and far enough in for its words in either language to stay inside the frame's left side
  // (the picture is 192 wide from x 20), and left of the pointing hand.
  constexpr int kCalloutMiddle = 64, kCalloutFoot = 171;
  const Element illustration = Group().Children({
      Picture(R::Ev::IMG_EV_GUID_02_B).Size(192, 192).Offset(20, 14),
      Picture(R::Ev::IMG_EV_GUID_02_A)
          .Size(192, 192)
          .Offset(20, 14)
          .NotOnFrames({Plain})
          .Children({Label(u"設置")
                         .Offset(kPlaceWord.X, kPlaceWord.Y)
                         .Font(10)
                         .White()
                         .Outline(32, 32, 32)
                         .TextAlign(Center)}),
      Speech(u"通路をクリック").Offset(kCalloutMiddle, kCalloutFoot).Font(9).Color(12, 69, 251).TextAlign(BottomCenter),
  });
  return Page(illustration, u"通路に設備をおきましょう")
      .TimeLine(3, {MyFrameEvent(0).Named(Plain).Wait(kHold), MyFrameEvent(1).Named(Marked).Wait(kHold),
                    MyFrameEvent(2).Named(Again).Goto(Plain)});
}

}  // namespace merrow
