/*
 * Declares the save window with two states, one while the park is being saved and one when it is
 * done. Both messages exist from the start and OnFrames shows the one for the current state, so
 * moving the timeline is all a derived class does to switch them. The same key comes from a touch
 * on the window or anywhere else.
 */
#include "screens/title/SubFormSave.h"

#include "R/Icon.h"
#include "R/Window.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

namespace {

// Both messages share one box size and style; the caller gives the distance from the panel's top.
Element Message(const String& text, int top) {
  return Text(text).Size(152, 40).Align(TopCenter).OffsetY(top).Color(32, 32, 32).LineSpace(2).TextAlign(Center);
}

}  // namespace

// The states are the enum's values used as frame numbers, so MAX_ID must stay last. Page1 takes
// away the soft keys and blanks the window's text, while the arrow that invites the player on
// belongs to Page2 alone.
Layout SubFormSave::Declare() {
  // Its window's margins reach the edges of a phone's view, not of a wider one: a click anywhere meets it.
  return Layout()
      .States(MAX_ID)
      .TouchAnywhere(kWindowKey)
      .Keys({KeyFrame(Page1).SoftKeys(SOFT::NONE, SOFT::NONE)})
      .Children({
          Window({.title = u"データセーブ", .picture = R::Window::IMG_WINDOW_SAVE, .stretch = true})
              .Size(214, 85)
              .Touch(kWindowKey)
              .TouchMargin(60, 90)
              .Keys({KeyFrame(Page1).Text(u"")})
              .Children({
                  NineSlice(R::Window::IMG_NINE_SLICE_00)
                      .Size(205, 54)
                      .Align(BottomCenter)
                      .OffsetY(-6)
                      .Children({
                          Message(u"保存中です。<br>このままお待ちください。", 6).OnFrames({Page1}),
                          Message(u"セーブできました！", 7).OnFrames({Page2}),
                          Sprite(R::Icon::SEB_ICO16X16_NEXT).Offset(181, 32).StepEvery(3).OnFrames({Page2}),
                          Clip().Size(25, 25).Offset(1, 32).Children(
                              {Picture(R::Window::IMG_REPORT_CHARA).OffsetX(-1)}),
                      }),
              }),
      });
}

}  // namespace merrow
