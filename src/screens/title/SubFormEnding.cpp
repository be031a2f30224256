/*
 * Declares the closing window: a picture with fireworks above a plate with typed farewell text.
 * The layout holds no timing for the fireworks; it reads their frames by address from
 * fireworkFrames_, which a subclass advances. Touches arrive as kScreenKey.
 */
#include "screens/title/SubFormEnding.h"

#include "R/Ev.h"
#include "R/Window.h"
#include "screens/title/Decorations.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

// The touch margin reaches 240 beyond the window, so a tap beside it counts as well.
Layout SubFormEnding::Declare() {
  // The clip is 4 smaller than the picture each way and centred, which leaves a border of 2 on
  // every side that the sprites and fireworks cannot cover.
  return Layout().Children({
      Window({.title = u"エンディング", .picture = R::Window::IMG_NINE_SLICE_26, .stretch = true})
          .Size(230, 236)
          .Touch(kScreenKey)
          .TouchMargin(240, 240)
          .Children({
              Picture(R::Ev::IMG_ENDING_BG)
                  .Size(206, 112)
                  .Align(TopCenter)
                  .OffsetY(30)
                  .Children({
                      Clip().Size(202, 108).Centered().Children({
                          Sprite(R::Ev::SEB_ENDING_CHARA).Size(192, 48).Align(BottomCenter).OffsetY(-11).StepEvery(20),
                          Tiles(R::Ev::IMG_ENDING_FLOWER).Size(204, 15).Align(BottomCenter),
                          Firework().Offset(150, 16).Scale(50).Additive().Frame(&fireworkFrames_[1]),
                          Firework().Offset(56, 31).Scale(50).Additive().Frame(&fireworkFrames_[0]),
                      }),
                  }),
              NineSlice(R::Window::IMG_NINE_SLICE_00)
                  .Size(221, 85)
                  .Align(BottomCenter)
                  .Offset(1, -6)
                  .Children({
                      TypedText(u"またのご来場をお待ちしています",
                                {.speed = 100, .blocksInput = false, .skippable = false})
                          .Size(190, 73)
                          .Centered()
                          .TextAlign(Center),
                      Picture(R::Window::IMG_DECO_BAL).Size(33, 25).Align(BottomLeft).OffsetY(-2).Mirrored(),
                      Picture(R::Window::IMG_DECO_BAL).Size(33, 25).Offset(187, 58),
                  }),
          }),
  });
}

}  // namespace merrow
