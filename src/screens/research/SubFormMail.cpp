/*
 * Lays out a letter: the paper with its typed text, title and sender, and a button for a present.
 * The elements are bound to the addresses of the form's fields, so a derived class turns the page
 * or changes the sender by writing to those fields.
 */
#include "screens/research/SubFormMail.h"

#include "R/Chara.h"
#include "R/Icon.h"
#include "R/Window.h"
#include "screens/hud/SubFormNews.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

Layout SubFormMail::Declare() {
  // While the reward button shows, the paper gives up the focus. Two sprites share charaImageId_
  // for the sender, and customerVisible_ picks between them: the guest's also needs an image id of
  // 0 or more, the other takes its sheet from charaSebId_. The typed text carries kLetterUid, by
  // which it can be reached from code.
  return Layout().Pages().EnterOnly().Children({
      Window({.picture = R::Window::IMG_WINDOW_MAIL, .arrowsX = 75, .arrowsY = 18, .arrowMargins = {60, 60, 60, 60}})
          .Size(232, 180)
          .Offset(1, -3)
          .Touch(kWindowKey)
          .TouchMargin(100, -120, 100, 20)
          .FocusIf([this] { return !rewardVisible_; })
          .Children({
              Sprite(R::Chara::SEB_SUBFORM_WAITING_RIGHT)
                  .Image(&charaImageId_)
                  .Offset(26, 172)
                  .Scale(150)
                  .StepEvery()
                  .ShownIf([this] { return customerVisible_ && charaImageId_ >= 0; }),
              Text(&charaName_).Size(132, 17).Offset(49, 150).White().Outline(32, 32, 32).TextAlign(TopCenter),
              TypedText(&message_, {.speed = 3000})
                  .Id(kLetterUid)
                  .Size(190, 92)
                  .Align(TopCenter)
                  .OffsetY(40)
                  .Font(10)
                  .LineSpace(6),
              Sprite(Pack::COM, &charaSebId_)
                  .Image(&charaImageId_)
                  .Offset(27, 172)
                  .StepEvery()
                  .HiddenIf(&customerVisible_),
              RewardButton(),
              Label(&title_).Align(TopCenter).OffsetY(19).White().TextAlign(Center),
          }),
  });
}

Element SubFormMail::RewardButton() {
  // The button hangs from the letter's foot, where the paper's airmail border has ended: it covers no more than the
  // paper's edge.
  constexpr int kButtonTop = 175;
  // The paper is 180 high and the button runs from 175 to 215, so 5 units overlap the paper and 35
  // hang below it.
  return Picture(R::Window::IMG_BUTTON_PINK)
      .Size(129, 40)
      .Align(TopCenter)
      .Offset(-1, kButtonTop)
      .Button(kRewardKey)
      .TouchMargin(60, 130, 60, 20)
      .ShownIf(&rewardVisible_)
      .Children({
          Sprite(R::Icon::SEB_ICO16X16).Image(R::Icon::IMG_ICO16X16_WISH_REWARD).Offset(10, 8).Scale(150),
          Text(String(SubFormNews::kCollectLabel))
              .Size(86, 12)
              .Align(MiddleLeft)
              .OffsetX(36)
              .Font(10)
              .White()
              .TextAlign(Center),
      });
}

}  // namespace merrow
