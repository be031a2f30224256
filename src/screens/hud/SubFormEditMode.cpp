/*
 * Lays out an editing banner and a demolish button as an overlay. Both read the form's fields
 * through pointers, which a subclass fills in.
 */
#include "screens/hud/SubFormEditMode.h"

#include "R/Game.h"
#include "R/Uisozai.h"
#include "park/systems/ButtonSystem.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

Layout SubFormEditMode::Declare() {
  // Gives an offset as a function, so it can be asked again when the screen turns. It copies both
  // numbers because it outlives this call: the banner's x is 31 in portrait and -10 otherwise.
  const auto turned = [this](int portrait, int landscape) {
    return [=, this] { return IsScreenTate() ? portrait : landscape; };
  };
  return Layout().Overlay().Children({
      Sprite(R::Uisozai::SEB_MODE_GUIDE)
          .Size(180, 30)
          .OffsetX(turned(31, -10))
          .OffsetY(turned(37, -2))
          .StepEvery(15)
          .Children({
              Label(u"<0>編集モード", &modeName_).Centered().OffsetY(-1).Color(255, 252, 239).TextAlign(Center),
          }),
      Sprite(R::Game::SEB_BUILD_BUTTON_01)
          .Frame(ButtonSystem::BUTTON_ID_DESTROY)
          .Size(24, 24)
          .Scale(150)
          .Align(BottomLeft)
          .Offset(4, -35)
          .Touch(kRemoveKey)
          .NoFocus()
          .ShownIf(&removeVisible_)
          .Children({
              Label(u"撤去").Align(BottomCenter).OffsetY(-8).Font(8).White().TextAlign(Center),
          }),
  });
}

}  // namespace merrow
