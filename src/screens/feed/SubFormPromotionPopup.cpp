/*
 * Lays out the promotion window as two panels in the same place, of which the state of the
 * timeline shows one. A subclass supplies the ticket count, handles the start key and moves to the
 * Start state to swap the offer for the news.
 */
#include "screens/feed/SubFormPromotionPopup.h"

#include "R/Com.h"
#include "R/Ev.h"
#include "R/Icon.h"
#include "R/Num.h"
#include "R/Window.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

namespace {

// Both panels start from this box, so the white area stays the same when they swap.
Element Panel() { return Box({kWhite}).Size(205, 79).Align(TopCenter).OffsetY(21); }

Element Caption(const String& text) { return Text(text).Centered().Font(10).Color(32, 32, 32).TextAlign(Center); }

// The whole panel, with a margin around it, acts as SOFT2, so touching it takes the same path as
// the soft key.
Element StartedPanel() {
  return Panel()
      .Touch(Key::ID::SOFT2)
      .TouchMargin(30, 40, 30, 20)
      .Children({
          Caption(u"プロモーション開始します!").Size(151, 26).Offset(-2, 53).LineSpace(2),
          Sprite(R::Com::SEB_CHARA_JUMP).Offset(16, 104).StepEvery(),
          Sprite(R::Ev::SEB_GET_CHARA00).Offset(188, 104).StepEvery(),
          Picture(R::Ev::IMG_PROMOTION_BG00).Size(80, 60).Centered().OffsetY(-2),
      });
}

}  // namespace

Layout SubFormPromotionPopup::Declare() {
  // MAX_ID is 2, which gives one state for each of Fixed and Start. The two conditions below are
  // opposites, so the panels can't overlap or both be missing.
  return Layout().States(MAX_ID).Children({
      Window({.title = u"プロモーション", .picture = R::Window::IMG_NINE_SLICE_26, .stretch = true, .titleY = 13})
          .Size(209, 130)
          .Children({
              OfferPanel().NotOnFrames({Start}),
              StartedPanel().OnFrames({Start}),
          }),
  });
}

// The ticket count is read through `this` by a lambda, so it may be set after the layout is
// declared; 3 tickets read "k3". The button carries an id, by which a subclass can tell that it
// has the focus, and a key, which reports the press.
Element SubFormPromotionPopup::OfferPanel() {
  return Panel().Children({
      NineSlice(R::Window::IMG_NINE_SLICE_10)
          .Size(49, 49)
          .Centered()
          .OffsetY(-9)
          .Children({
              Picture(R::Icon::IMG_ICO24X24_AD_00)
                  .Size(24, 24)
                  .Offset(10, 12)
                  .Children({
                      Number(R::Num::SEB_NUM_8X10, [this] { return Concat("k", ticketNum_); })
                          .Image(R::Num::IMG_NUM_8X10_B)
                          .Offset(32, 19),
                  }),
          }),
      Caption(u"ゲストが多く遊びに来るかも").Size(183, 20).Offset(-2, 27),
      Picture(R::Ev::IMG_GET_CHARA00).Source(0, 0, 30).Size(30, 30).Offset(173, 76),
      Picture(R::Com::IMG_CHARA02).Source(120, 0, 30, 30).Size(30, 30).Offset(1, 76),
      Picture(R::Window::IMG_BUTTON_00)
          .Id(kStartButton)
          .Size(94, 24)
          .Offset(56, 81)
          .Button(kStartKey)
          .TouchMargin(60, 80, 60, 40)
          .Children({
              Label(u"宣伝開始").Centered().TextAlign(Center),
          }),
  });
}

}  // namespace merrow
