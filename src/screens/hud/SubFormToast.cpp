/*
 * Lays out one strip in two frames that differ in their nine-slice picture alone. The strip's
 * place, size, opacity, text and face are bound by pointer to the form's fields, so a subclass
 * moves and fades the toast by writing those fields.
 */
#include "screens/hud/SubFormToast.h"

#include "R/Com.h"
#include "R/Icon.h"
#include "R/Window.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

Layout SubFormToast::Declare() {
  return Layout()
      .NoBlur()
      .NoFinishProduction()
      .SoftKeys(SOFT::NONE, SOFT::NONE)
      .States(MAX_ID)
      .TouchAnywhere()
      .Children({
          Strip(R::Window::IMG_NINE_SLICE_24).OnFrames({Standard}),
          Strip(R::Window::IMG_NINE_SLICE_08).OnFrames({Promotion}),
      });
}

// The face's clip starts 22 pixels above the strip and is 22 high, so the face is cut off exactly
// at the strip's top edge.
Element SubFormToast::Strip(ImgId frame) {
  return NineSlice(frame)
      .Width(&stripWidth_)
      .Height(&stripHeight_)
      .Centered()
      .OffsetX(&windowPosX_)
      .OffsetY(&windowPosY_)
      .Alpha(&alpha_)
      .Blend()
      .PassAlpha()
      .AfterStart()
      .Children({
          Text(&text_).Width(&textWidth_).Height(&textHeight_).Centered().Font(11).LineSpace(6).TextAlign(Center),
          Clip()
              .Offset(180, -22)
              .Size(24, 22)
              .ShownIf(&charaVisible_)
              .Children({
                  Sprite(R::Com::SEB_CHARA02).Image(&charaImgId_).Offset(27, 0).Mirrored(),
              }),
          Sprite(R::Icon::SEB_ICO16X16_NEXT)
              .Size(16, 16)
              .Align(BottomRight)
              .Offset(-2, -3)
              .StepEvery(2)
              .ShownIf(&nextVisible_),
      });
}

}  // namespace merrow
