/*
 * Builds the overlay for the heat map: a title plate above, and below it a strip of reasons
 * between the view and the bottom buttons. The strip, its numbers and the title read fields that a
 * derived class keeps up to date. currentIndex_ decides which reason is highlighted, so it must
 * match the name and number shown in the title.
 */
#include "screens/guests/SubFormHeatMap.h"

#include "R/Com.h"
#include "R/Ev.h"
#include "R/Icon.h"
#include "R/Num.h"
#include "R/Window.h"
#include "park/util/Random.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

namespace {

// The text may be fixed or the address of a field. The switch button uses the latter, so its label
// can change with the period.
Element CornerButton(Anchor corner, Key::ID key, Bound<String> text) {
  return NineSlice(R::Window::IMG_NINE_SLICE_13)
      .Size(59, 31)
      .Align(corner)
      .Button(key)
      .Children({
          Text(std::move(text)).Size(46, 20).Centered().TextAlign(Center),
      });
}

Element Hint() {
  static const List<String> kHints{u"できるだけ長く滞在してもらおう", u"色んな施設を建てていきましょう",
                                   u"同じ種類の施設は1回しか使わないかも"};
  // The hint is picked while the element is built, so it is not drawn anew by lot at each frame.
  return NineSlice(R::Window::IMG_NINE_SLICE_12)
      .Size(104, 29)
      .Align(BottomCenter)
      .OffsetY(3)
      .Children({
          Text(math::Random::Pick(kHints)).Size(76, 24).Offset(6, 2).Font(8).LineSpace(2).TextAlign(MiddleLeft),
          Sprite(R::Ev::SEB_GET_CHARA00).Offset(96, 33),
      });
}

}  // namespace

Layout SubFormHeatMap::Declare() {
  // The number only ties FirstFocus to the strip's Id; both must use the same one.
  constexpr int kReasons = 3;
  // Six cells of 33 make 198, the exact width of the black box behind them, and the cell height of
  // 38 is also the box's. Other reasons are reached by scrolling sideways.
  const ListOptions reasons = ListOf(&sebFrames_)
                                  .Cell(33, 38)
                                  .Visible(6, 1)
                                  .Horizontal()
                                  .OneTouch()
                                  .Bar(2, ScrollList::kOrangeBar)
                                  .Loop(ScrollList::LoopKindByButtonId::NOT_SCROLL)
                                  .Leave(Directions{});
  return Layout().Overlay().FirstFocus(kReasons).DrawsButtonEffects().Children({
      TitlePlate(),
      CornerButton(BottomRight, Key::ID::BACK, u"戻る"),
      CornerButton(BottomLeft, Key::ID::SOFT1, &switchText_),
      Hint(),
      Box({kBlack})
          .Alpha(128)
          .Size(198, 38)
          .Align(BottomCenter)
          .OffsetY(-42)
          .Children({Rows(reasons).Id(kReasons).Children({Reason()})}),
  });
}

// The offsets are functions because they depend on which way the screen is turned. The tab splits
// the joined string into the values for <0> and <1>, so a count of 5 reads as the name followed by
// "5件". With no counts this line is hidden, as there is no reason to name, but the explanation
// below stays to carry a message.
Element SubFormHeatMap::TitlePlate() {
  return NineSlice(R::Window::IMG_NINE_SLICE_13B)
      .Size(209, 52)
      .OffsetX([this] { return IsScreenTate() ? 16 : -3; })
      .OffsetY([this] { return IsScreenTate() ? 21 : 0; })
      .Children({
          Box({Rgb(0, 176, 240)}).Size(196, 14).Offset(6, 4),
          Text(&explain_).Size(188, 28).Offset(10, 18).Font(10).Color(128, 128, 128).LineSpace(3).TextAlign(Center),
          Text(u"<0> <1>件", [this] { return Concat(name_, u'\t', num_); })
              .Size(117, 12)
              .Offset(46, 6)
              .ThaiOffsetY(-2)
              .Font(10)
              .White()
              .Outline(127, 127, 127)
              .TextAlign(Center)
              .ShownIf([this] { return !nums_.IsEmpty(); }),
      });
}

// The icon is built by a function because the cell needs it twice: the chosen reason gets a second
// copy added over the first, which brightens it. The clip keeps the doubled icon inside the cell.
// Frames and counts are parallel lists, one entry for each row.
Element SubFormHeatMap::Reason() {
  const auto isChosen = [this](int row) { return row == currentIndex_; };
  const auto icon = [this] {
    return Sprite(R::Icon::SEB_ICO16X16_RETURN_REASON).Frame(&sebFrames_).Scale(200).Offset(2, 1);
  };
  return Group().Children({
      Box({Rgb(187, 199, 159), Rgb(210, 230, 186), Rgb(141, 141, 141)}).Size(33, 38).ShownIf(isChosen),
      Clip().Size(33, 37).Children({icon(), icon().Alpha(80).Additive().ShownIf(isChosen)}),
      Picture(R::Com::IMG_ARW).Source(0, 6, 12, 6).Size(12, 6).Offset(10, 1).ShownIf(isChosen).Blink(),
      Number(R::Num::SEB_NUM_5X7, &nums_, {.padding = -1}).Offset(32, 28).TextAlign(TopRight),
  });
}

}  // namespace merrow
