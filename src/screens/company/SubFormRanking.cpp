/*
 * Declares the ranking board as a tree of elements bound to the addresses of the form's fields. A
 * derived form animates the board by writing to rows_, effectFrame_ and the visibility flags,
 * without declaring the layout again. The two timeline states differ only in where the place and
 * its mark stand. Since the elements keep pointers, the fields must stay where they are as long as
 * the layout is in use, which the fixed array ensures for the rows.
 */
#include "screens/company/SubFormRanking.h"

#include "R/Effect.h"
#include "R/Moji.h"
#include "R/Num.h"
#include "R/Window.h"
#include "screens/company/Festivities.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

// The curtain is a sibling of the window, so clearing windowVisible_ takes away the board and
// leaves the curtain. The score strip comes after the place strip in the list but lies above it on
// the screen, at 6 against 119.
Layout SubFormRanking::Declare() {
  return Layout()
      .States(MAX_ID)
      .SoftKeys(SOFT::NONE, SOFT::NEXT)
      .TouchAnywhere(Key::ID::_0, Key::STATE::KEYDOWN)
      .EnterOnly()
      .Children({
          StageCurtain(),
          Window({.title = u"テーマパークランキング",
                  .picture = R::Window::IMG_RANKING_WINDOW,
                  .stretch = true,
                  .corner = 40,
                  .titleY = 17})
              .Size(240, 236)
              .ShownIf(&windowVisible_)
              .Children({
                  Picture(R::Window::IMG_RANKING_BG)
                      .Size(235, 204)
                      .Align(BottomCenter)
                      .OffsetY(-3)
                      .Children({
                          Picture(R::Window::IMG_RANKING_RANK_BG)
                              .Size(230, 80)
                              .Align(TopCenter)
                              .OffsetY(119)
                              .Children({OverallPanel()}),
                          Picture(R::Window::IMG_RANKING_SCORE_BG)
                              .Size(230, 120)
                              .Align(TopCenter)
                              .OffsetY(6)
                              .Children({CategoryRow(0), CategoryRow(1), CategoryRow(2)}),
                      }),
              }),
      });
}

// In the English state the mark moves from 135 to 52, to the left of the centred number. The
// sparkle is a child of the number, so its offset counts from the number and follows it between
// the states.
Element SubFormRanking::OverallPanel() {
  const Row& row = rows_[kOverall];
  return Group()
      .Size(205, 55)
      .Align(BottomCenter)
      .OffsetY(-12)
      .Children({
          Text(u"総合ランキング")
              .Size(183, 20)
              .Align(TopCenter)
              .Offset(2, 3)
              .White()
              .Outline(247, 0, 0)
              .TextAlign(TopCenter),
          Sprite(R::Moji::SEB_RANKING_RANK)
              .Offset(135, 24)
              .Size(30, 30)
              .ShownIf(&row.placeVisible)
              .Keys({KeyFrame(English).At(52, 22)}),
          Number(R::Num::SEB_NUM_30X30, &row.place, {.padding = -9})
              .Image(R::Num::IMG_NUM_30X30_R)
              .Centered()
              .OffsetY(-5)
              .TextAlign(TopCenter)
              .ShownIf(&row.placeVisible)
              .Keys({KeyFrame(English).At(8, -5)})
              .Children({
                  Sprite(R::Effect::SEB_DROPITEM00)
                      .Frame(&effectFrame_)
                      .Offset(-7, -7)
                      .Size(44, 44)
                      .ShownIf(&effectVisible_),
              }),
          NewRecordMark(&row.newRecord).Offset(1, 18),
      });
}

// Takes 0 to 2; index 3 is the overall row, which has a panel of its own. The rows start at 8, 44
// and 80 and are 31 high, so the last ends at 111, inside the strip of 120.
Element SubFormRanking::CategoryRow(int index) {
  const Row& row = rows_[index];
  const auto caption = [](Bound<String> text) { return Text(std::move(text)).White().Outline(0, 112, 192); };
  // Builds a new element at each call, because the place is declared once for each state. In
  // Japanese it is right-aligned at 192 with the mark at 193; in English the mark stands at 171
  // and the number is left-aligned at 179. Capturing the row by reference is fine here, as the
  // lambda does not outlive this call and the row belongs to the form.
  const auto place = [&row] {
    return Number(R::Num::SEB_NUM_10X12, &row.place).Align(MiddleLeft).ShownIf(&row.placeVisible);
  };
  return Group()
      .Size(216, 31)
      .Align(TopCenter)
      .OffsetY(8 + 36 * index)
      .Children({
          caption(&row.name).Offset(27, 10).Size(50, 12),
          Text(&row.score).Size(70, 12).Align(TopCenter).Offset(8, 9).White().TextAlign(MiddleRight),
          place().OffsetX(192).TextAlign(MiddleRight).OnFrames({Japanese}),
          place().OffsetX(179).TextAlign(MiddleLeft).OnFrames({English}),
          caption(&rankText_)
              .Size(21, 12)
              .Align(MiddleLeft)
              .OffsetX(193)
              .TextAlign(MiddleLeft)
              .ShownIf(&row.placeVisible)
              .Keys({KeyFrame(English).X(171)}),
          NewRecordMark(&row.newRecord).Offset(-1, -5),
      });
}

}  // namespace merrow
