/*
 * Declares the remark box, with the text on the left and a mirrored face cut to a small window at
 * the lower right. Text, face and alpha are bound by address, so a subclass simply writes the
 * fields.
 */
#include "screens/hud/Parts_Dialogue.h"

#include "R/Com.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

Layout Parts_Dialogue::Declare() {
  return Layout().Panel().NoFinishProduction().Children({
      Box({Rgb(185, 185, 185), kWhite})
          .Size(200, 60)
          .Alpha(&alpha_)
          .PassAlpha()
          .Children({
              Text(&text_).Size(168, 50).Align(MiddleLeft).Offset(4, 1).LineSpace(6).TextAlign(MiddleLeft),
              Clip().Offset(170, 34).Size(24, 20).Children({
                  Sprite(R::Com::SEB_CHARA02).Image(&charaImgId_).Offset(26, -2).Mirrored(),
              }),
          }),
  });
}

}  // namespace merrow
