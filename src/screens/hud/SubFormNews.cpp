/*
 * Lays out one page of an article: title, picture, words, page count and reward button. The layout
 * holds no article data of its own; it reads the form's members, so a subclass turns the page by
 * assigning text_ and shows the button by setting rewardVisible_.
 */
#include "screens/hud/SubFormNews.h"

#include "R/Ev.h"
#include "R/Icon.h"
#include "R/Thumbnail.h"
#include "R/Window.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

// The window takes the focus only while the reward button is hidden, so the two do not compete for
// it. pageNum_ counts from 0, hence the + 1: page 0 of 3 is labelled 1 / 3. The box for
// OnDrawChara is 10 wide and centred in the clip of 78, so it starts at 34, and a subclass that
// wants the picture's middle adds 5 to reach 39. The clip cuts off whatever is drawn past the
// picture's edges.
Layout SubFormNews::Declare() {
  return Layout().Pages().Children({
      Window({.picture = R::Ev::IMG_NEWS_BG_00,
              .stretch = true,
              .arrowsX = 89,
              .arrowsY = 133,
              // The arrows stand either side of the page's words, and reach outward and up beside the picture, but
              // never over the words: a click on the page reads on, as a click anywhere else on the window does.
              .arrowMargins = {52, 60, 0, 6},
              .arrowState = Key::STATE::KEYCLICK})
          .Size(236, 182)
          .OffsetY(-10)
          .Touch(kWindowKey)
          .TouchMargin(40, 60, 40, 0)
          .FocusIf([this] { return !rewardVisible_; })
          .Children({
              Label([this] { return Concat(" ", pageNum_ + 1, " / ", maxPage_); })
                  .Offset(118, 93)
                  .Font(8)
                  .White()
                  .Shadow(0, 0, 0)
                  .TextAlign(Center),
              Picture(R::Window::IMG_BUTTON_PINK)
                  .Size(129, 40)
                  .Align(TopCenter)
                  .OffsetY(175)
                  .Button(kRewardKey)
                  .TouchMargin(20, 20)
                  .ShownIf(&rewardVisible_)
                  .Children({
                      Sprite(R::Icon::SEB_ICO16X16).Image(R::Icon::IMG_ICO16X16_WISH_REWARD).Offset(10, 8).Scale(150),
                      Text(String(kCollectLabel))
                          .Size(86, 12)
                          .Align(MiddleLeft)
                          .OffsetX(36)
                          .Font(10)
                          .White()
                          .TextAlign(Center),
                  }),
              Text(&text_).Offset(29, 104).Size(179, 65).Font(10).LineSpace(4).Color(32, 32, 32),
              Clip()
                  .Offset(35, 28)
                  .Size(CHARA_WINDOW_WIDTH, 58)
                  .Children({
                      Sprite(R::Thumbnail::SEB_THUMB).Image(R::Thumbnail::IMG_THUMB_101),
                      Custom([this](const OnDrawData& at) { OnDrawChara(at.g, at.x, at.y); })
                          .Size(10, 10)
                          .Align(BottomCenter),
                  }),
              Text(&title_).Size(170, 14).Centered().Offset(2, -74).White().Outline(32, 32, 32).TextAlign(Center),
              Sprite(R::Ev::SEB_NEWS_ANIM0).StepEvery(),
          }),
  });
}

}  // namespace merrow
