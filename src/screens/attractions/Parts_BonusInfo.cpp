/*
 * Declares the page of a facility's details and binds it to the protected fields, which a derived
 * class fills. The elements hold addresses of those fields or functions that read them, so new
 * figures appear without the layout being declared again. The seasons and the cast's effect stand
 * at the top whatever the facility's state. Below them canUsed_ chooses between the use counts
 * with the specs and a single box of explanation.
 */
#include "screens/attractions/Parts_BonusInfo.h"

#include "R/Icon.h"
#include "R/Num.h"
#include "screens/attractions/SeasonNums.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

namespace {

constexpr int kSkyBlue = Rgb(102, 202, 253);
// A season's bonus starts two pixels left of its box, since the figures' outlines fill their cells: it then stands
// nearer its own icon than the next season's, so that summer's "+30" does not read as autumn's.
constexpr int kSeasonWidth = 51, kSeasonValueX = 18;
// Four pixels further right than the box of the Japanese count, so that the English count clears the green caption.
constexpr int kCastCountRight = -47;

Element Heading(const String& text, int color, int width, int height) {
  return Box({color})
      .Size(width, height)
      .Align(TopCenter)
      .Children({Label(text).Centered().Font(11).TextAlign(Center)});
}

// One of the three rows under a heading.
Element FigureRow(int row, int width, int inset, Element caption, Element figure) {
  // Rows 0, 1 and 2 start at 15, 33 and 51, directly under a heading 15 pixels high. The inset is
  // added on the left and taken off on the right, so the caption and the figure keep the same
  // distance from their edges.
  return Group()
      .Size(width, 18)
      .Align(TopCenter)
      .OffsetY(15 + 18 * row)
      .Children({
          caption.Align(MiddleLeft).OffsetX(inset).TextAlign(MiddleLeft),
          figure.Align(MiddleRight).OffsetX(-inset).TextAlign(MiddleRight),
      });
}

}  // namespace

// The two lower panels and the explanation box overlap, so they are tied to the same flag in
// opposite senses and do not show together.
Layout Parts_BonusInfo::Declare() {
  return Layout().Panel().States(MAX_ID).Children({
      Group().Size(219, 136).Children({
          Seasons(),
          CastEffect(),
          UseCounts().Align(MiddleLeft).OffsetY(28).ShownIf(&canUsed_),
          Specs().Align(MiddleRight).OffsetY(28).ShownIf(&canUsed_).Keys({KeyFrame(CanNotUsed).Y(0)}),
          Box({Rgb(173, 173, 173), kWhite})
              .Size(145, 25)
              .Align(TopCenter)
              .OffsetY(68)
              .HiddenIf(&canUsed_)
              .Children({
                  Text(&explain_).Size(138, 20).Centered().Font(11).TextAlign(Center),
                  Text(&debugText_).Size(128, 24).Offset(8, 28).Font(8).Color(255, 0, 0),
              }),
      }),
  });
}

Element Parts_BonusInfo::Seasons() {
  List<Element> elements{Heading(u"季節ボーナス", kSkyBlue, 99, 14)};
  for (int season = 0; season < std::ssize(seasonValues_); ++season) {
    // The season is captured by value, because the loop has ended when this draws, while the
    // figure is read at each drawing. A bonus of 0 draws no number and leaves the icon alone.
    const auto drawValue = [this, season](const OnDrawData& at) {
      if (const int value = seasonValues_[season]; value != 0) DrawSeasonNums(at.g, at.x, at.y, value, MiddleLeft);
    };
    // The four boxes start at 7, 58, 109 and 160, so the last ends at 211, inside the 219 pixels
    // of the panel.
    elements.Add(Group()
                     .Size(kSeasonWidth, 18)
                     .Align(BottomLeft)
                     .OffsetX(7 + kSeasonWidth * season)
                     .Children({
                         Sprite(R::Icon::SEB_ICO16X16_SEASON00).OffsetY(1).Frame(season),
                         Custom(drawValue).Size(10, 10).Offset(kSeasonValueX, 9),
                     }));
  }
  return Box({kWhite}).Size(219, 33).OffsetY(2).Children(elements);
}

// The number ends at 216 and grows to the left; an effect of 30 is passed as "m30n". The count
// ends at 219 - 47 = 172, and the green caption at 1 + 135 = 136, which leaves the count 36
// pixels. With no cast at work the number is hidden, but the count still shows its 0.
Element Parts_BonusInfo::CastEffect() {
  return Box({Rgb(144, 144, 144), kWhite})
      .Size(219, 20)
      .OffsetY(40)
      .Children({
          Box({Rgb(39, 160, 26)})
              .Size(135, 18)
              .Align(MiddleLeft)
              .OffsetX(1)
              .Children({
                  Label(u"ｷｬｽﾄ効果(売上げｱｯﾌﾟ)").Centered().Font(11).White().TextAlign(Center),
              }),
          // "m" is the plus sign and "n" the percent sign.
          Number(R::Num::SEB_NUM_10X10, [this] { return Concat("m", effectValue_, "n"); }, {.padding = -2})
              .Align(MiddleLeft)
              .OffsetX(216)
              .TextAlign(MiddleRight)
              .ShownIf(&effectNum_),
          Label(u"<0>軒", &effectNum_).Align(MiddleRight).OffsetX(kCastCountRight).Font(11).TextAlign(MiddleRight),
      });
}

Element Parts_BonusInfo::UseCounts() {
  // The figure comes from a function and not from an address, since Comma has to format it anew.
  // The index is copied because the row's parameter is gone by then.
  const auto row = [this](int index, const String& caption) {
    return FigureRow(index, 122, 3, Label(caption).Color(32, 32, 32),
                     Number(R::Num::SEB_NUM_8X10, [this, index] { return Comma(useNums_[index]); }));
  };
  return Box({Rgb(44, 185, 234), Rgb(220, 243, 253)})
      .Size(124, 68)
      .Children({
          row(0, u"本日"),
          row(1, u"年間"),
          row(2, u"累計"),
          Heading(u"利用回数", kSkyBlue, 124, 15),
      });
}

Element Parts_BonusInfo::Specs() {
  // The index chooses both the row and the element of recoveryValues_, so the captions below must
  // keep that array's order.
  const auto row = [this](int index, const String& caption, int digits) {
    return FigureRow(index, 90, 4, Label(caption), Number(R::Num::SEB_NUM_8X10, &recoveryValues_[index]).Image(digits));
  };
  return Box({Rgb(250, 130, 228), Rgb(255, 239, 253)})
      .Size(90, 68)
      .Children({
          Heading(u"スペック", Rgb(255, 184, 233), 90, 15),
          row(0, u"撮影", R::Num::IMG_NUM_8X10_Y),
          row(1, u"酔い度", R::Num::IMG_NUM_8X10_GRAY),
          row(2, u"幸福度", R::Num::IMG_NUM_8X10_Y),
      });
}

}  // namespace merrow
