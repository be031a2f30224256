/*
 * Lays out a single message in a fixed window with both soft keys blank.
 */
#include "screens/hud/SubFormMsgBox.h"

#include "R/Window.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

// The text is bound to message_ by address, so the layout must not outlive the form. The touch
// margins make the window answer well outside its 220 by 80 frame.
Layout SubFormMsgBox::Declare() {
  return Layout()
      .SoftKeys(SOFT::NONE, SOFT::NONE)
      .Children({
          Window({.picture = R::Window::IMG_NINE_SLICE_04, .stretch = true})
              .Size(220, 80)
              .Touch(Key::ID::_0)
              .TouchMargin(50, 200)
              .FocusIf(true)
              .Children({
                  Text(&message_)
                      .Size(200, 50)
                      .Centered()
                      .Font(10)
                      .LineSpace(4)
                      .White()
                      .Outline(32, 32, 32)
                      .TextAlign(Center),
              }),
      });
}

}  // namespace merrow
