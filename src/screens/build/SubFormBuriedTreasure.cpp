/*
 * Declares a timeline that halts on its last frame, with the window and its contents shown in the
 * opening mode alone.
 */
#include "screens/build/SubFormBuriedTreasure.h"

#include "R/Building.h"
#include "R/Ev.h"
#include "R/Window.h"
#include "park/state/AppData.h"
#include "ui/forms/FormManager.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

Layout SubFormBuriedTreasure::Declare() {
  // The chest's key frames fill this length: 1 + 7 + 7 + 14 = 29 frames, numbered 0 to 28, so the
  // stop sits at kFrames - 1. A changed duration has to be matched here.
  constexpr int kFrames = 29;
  const bool opening = mode_ == Mode::Opening;
  Layout layout =
      Layout()
          .EnterOnly()
          .TimeLine(kFrames, {MyFrameEvent(kFrames - 1).Stop()})
          .Children({
              Tiles(R::Window::IMG_TILE_BG01).FullScreen(),
              Window({.picture = R::Window::IMG_INFO_BACK})
                  .Size(200, 100)
                  .ShownIf(opening)
                  .Children({
                      Group().Size(200, 100).Touch(Key::ID::SOFT2),
                      Picture(R::Ev::IMG_EV_HIKARI0).Size(90, 90).Offset(55, 14).Blend().Rotation(&rotRate6_),
                      Sprite(R::Building::SEB_OBJ_1_1_TREASURE_CHEST_00)
                          .Scale(200)
                          .Offset(107, 74)
                          .Keys({KeyFrame(0).Y(69).Frame(1), KeyFrame(1, 7).Frame(1), KeyFrame(8, 7).Frame(12),
                                 KeyFrame(15, 14).Frame(30)}),
                      Label(u"埋蔵物を発見").Offset(102, 22).White().Outline(0, 0, 0).TextAlign(Center),
                  }),
          });
  // Each instance declares one transition, in for the opening and out for the closing, so a
  // dismissal takes a second instance.
  return opening ? layout.FadeIn(ScreenEffectType::CURTAIN) : layout.FadeOut(ScreenEffectType::CURTAIN);
}

}  // namespace merrow
