/*
 * Lays out one window that serves both as a notice and as a question. The timeline frame makes the
 * difference: on select2 the first button moves to the right and the second appears, while on
 * other frames the first stands alone at singleButtonX_. A subclass fills in the texts and picks
 * the frame.
 */
#include "screens/hud/SubFormDialog.h"

#include "R/Icon.h"
#include "R/Window.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

namespace {

// The caption is handed on as a pointer, so the string must live as long as the button.
Element AnswerButton(Key::ID key, const String* caption, int captionColor, Element icon) {
  return Picture(R::Window::IMG_BUTTON_00)
      .Size(94, 24)
      .OffsetY(-7)
      .Button(key)
      .TouchMargin(10, 30)
      .PopIn()
      .Children({
          Label(caption).Centered().OffsetY(-1).Color(captionColor).TextAlign(Center),
          icon.Size(24, 24),
      });
}

}  // namespace

// In the 232-pixel window the first button's middle moves to 116 + 60 = 176 on select2, so it
// covers 129 to 223, clear of the second button at 10 to 104.
Layout SubFormDialog::Declare() {
  return Layout().States(MAX_ID).Children({
      Window({.title = &title_, .picture = R::Window::IMG_WINDOW_NINE_SLICE_00, .stretch = true})
          .Size(232, 160)
          .Children({
              NineSlice(R::Window::IMG_NINE_SLICE_00)
                  .Size(212, 90)
                  .Centered()
                  .OffsetY(-3)
                  .Children({
                      Text(&message_).Size(194, 72).Centered().OffsetY(-1).LineSpace(6).TextAlign(Center),
                  }),
              AnswerButton(kFirstButton, &buttonTexts_[0], Rgb(8, 28, 58),
                           Picture(R::Icon::IMG_ICO24X24_DIALOG_DECISION).Offset(2, 0))
                  .Align(BottomCenter)
                  .OffsetX(&singleButtonX_)
                  .ShownIf(&buttonsVisible_)
                  .Keys({KeyFrame(select2).X(kRightButtonX)}),
              AnswerButton(kSecondButton, &buttonTexts_[1], Rgb(9, 29, 58),
                           Picture(R::Icon::IMG_ICO24X24_DIALOG_CANCEL).Offset(1, -1))
                  .Align(BottomLeft)
                  .OffsetX(10)
                  .ShownIf(&buttonsVisible_)
                  .OnFrames({select2}),
          }),
  });
}

}  // namespace merrow
