/*
 * Declares the waiting screen: a black box over the whole screen and, above it, a small window
 * with a moving sprite and a line of text. It holds no logic and no soft keys, so the layout
 * itself offers no way out.
 */
#include "screens/title/SubFormMapLoading.h"

#include "R/Com.h"
#include "R/Window.h"
#include "screens/title/Decorations.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

// The gradient band covers rows 24 to 67 of the 87 high window, which leaves 20 rows beneath it
// for the label. The sprite ends at row 2 + 40 = 42 of the band's 43, so a taller one would run
// into the text.
Layout SubFormMapLoading::Declare() {
  return Layout()
      .SoftKeys(SOFT::NONE, SOFT::NONE)
      .Children({
          ScreenSized(Box({kBlack})),
          Window({.title = u"移動中…", .picture = R::Window::IMG_NINE_SLICE_03, .stretch = true})
              .Size(170, 87)
              .Children({
                  Label(u"しばらくお待ちください")
                      .Align(BottomCenter)
                      .OffsetY(-7)
                      .Font(10)
                      .White()
                      .Outline(16, 60, 150)
                      .TextAlign(BottomCenter),
                  Gradient(Rgb(16, 95, 230), Rgb(32, 193, 247), 2)
                      .Size(166, 43)
                      .Align(TopCenter)
                      .OffsetY(24)
                      .Children({
                          Sprite(R::Com::SEB_LOADING_VELMOKUN).Size(40, 40).Align(TopCenter).OffsetY(2).StepEvery(6),
                      }),
              }),
      });
}

}  // namespace merrow
