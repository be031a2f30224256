/*
 * Builds the profile window as a tree of elements. Most of them take the address of a field, so
 * the tree itself holds no visitor's data; a derived class shows another visitor by writing the
 * fields. Declare sets the window, the portrait and the texts, and places the panels that the
 * other methods return. The lists for wishes and for feelings are read by row number, so the lists
 * used by one panel must have matching entries.
 */
#include "screens/guests/SubFormCustomerInfo.h"

#include "R/Chara.h"
#include "R/Icon.h"
#include "R/Moji.h"
#include "R/Num.h"
#include "R/Window.h"
#include "screens/guests/GuestElements.h"

namespace merrow {

using namespace layout;

namespace {

// Each pair belongs mainly to one panel, blue to the wishes and pink to the feelings. The pale
// shades are also borrowed: the feelings' rows are pale blue and the mascot's backdrop fades to
// pale pink.
constexpr int kSkyBlue = Rgb(30, 184, 236), kPaleBlue = Rgb(219, 243, 254);
constexpr int kPink = Rgb(255, 101, 197), kPalePink = Rgb(255, 220, 237);

// Two rows that are only read.
Element Pair(const List<String>* names, int width, int height) {
  // The names give the number of rows, one column wide and two rows high. Callers size the cells
  // to fill their panel: two rows of 18 under the feelings' heading of 17 make its 53.
  return Rows(ListOf(names).Cell(width, height).Visible(1, 2).NoSelectEffect().NoFocus().InputIf(false));
}

}  // namespace

// The portrait, the feelings and the mascot end at y 59 of the inner panel. The wishes start at
// 81, but their heading hangs 18 above them, at 63, and the explanation follows at 123, just below
// their end at 121. A change to one height moves the room left for the next.
Layout SubFormCustomerInfo::Declare() {
  return Layout().Pages().EnterOnly().Children({
      GuestWindow(&title_)
          .Touch(Key::ID::_0)
          .TouchMargin(0, -40, 0, 0)
          .FocusIf(true)
          .Children({
              Headcount().Offset(158, 31),
              NineSlice(R::Window::IMG_NINE_SLICE_00)
                  .Size(229, 158)
                  .Offset(6, 52)
                  .Children({
                      Wishes().Offset(3, 81),
                      Feelings().Offset(60, 6),
                      NineSlice(R::Window::IMG_NINE_SLICE_26)
                          .Size(53, 53)
                          .Offset(3, 6)
                          .Children({
                              Sprite(R::Chara::SEB_SUBFORM_WALKING_RIGHT)
                                  .Image(&charaImgId_)
                                  .Scale(150)
                                  .Offset(27, 45)
                                  .StepEvery()
                                  .Mirrored(),
                              FanBadge().ShownIf(&fanVisible_),
                          }),
                      Mascot().Offset(155, 19),
                      Label(u"お気に入り").Offset(165, 6).Font(10).Color(255, 0, 89),
                      Text(&explain_).Size(218, 30).Offset(5, 123).Font(11).LineSpace(5).TextAlign(Center),
                  }),
              Text(&name_).Size(91, 15).Offset(10, 34).TextAlign(MiddleLeft),
              Text(u"交通").Size(35, 10).Offset(94, 37).Font(10).TextAlign(MiddleRight),
              Sprite(R::Icon::SEB_ICO16X16_TRAFFIC).Frame(&infraFrame_).Offset(129, 33).ShownIf([this] {
                // The field's default of -1 and the lookup's result for an area without an icon
                // both hide the sprite. Frame 0 is a real icon, so the test must let it through.
                return infraFrame_ >= 0;
              }),
          }),
  });
}

// The number is aligned by its right edge at 59, so more digits grow to the left, away from the
// sprite at 61.
Element SubFormCustomerInfo::Headcount() {
  return NineSlice(R::Window::IMG_NINE_SLICE_24)
      .Size(74, 18)
      .Children({
          Number(R::Num::SEB_NUM_8X10, &memberNum_).Image(R::Num::IMG_NUM_8X10_Y_A).Offset(59, 4).TextAlign(TopRight),
          Picture(R::Window::IMG_CUSTOMER_STATUS_BG)
              .Size(41, 18)
              .OffsetX(-10)
              .Children({
                  Text(u"来園中").Size(30, 15).Offset(6, 3).Font(10).White(),
              }),
          Sprite(R::Moji::SEB_PEOPLE).Offset(61, 5),
      });
}

// A row takes its name and its mark from two lists at the same index. The line at 20 parts the
// first row, which covers 1 to 20, from the second. The heading is 19 high but raised by 18, so it
// overlaps the panel's top edge by one.
Element SubFormCustomerInfo::Wishes() {
  return Box({kSkyBlue, kPaleBlue})
      .Size(222, 40)
      .Children({
          Pair(&wishNames_, 217, 19)
              .Offset(2, 1)
              .Children({
                  Text(&wishNames_).Size(167, 15).Offset(30, 2).TextAlign(MiddleLeft),
                  Sprite(R::Icon::SEB_ICO16X16_GOODS_COM).Offset(6, 2).ShownIf(&wishOkVisibles_),
              }),
          Line(kSkyBlue).Size(217, 0).OffsetY(20),
          Box({kSkyBlue})
              .Size(222, 19)
              .OffsetY(-18)
              .Children({
                  Label(u"要望").Offset(21, 3).White(),
                  Picture(R::Icon::IMG_ICO16X16_WISH).Size(16, 16).Offset(2, 2),
              }),
      });
}

// The row boxes are 93 wide and start one to the left, so they reach across both sides of the
// 91-wide cells. Name and icon come from parallel lists.
Element SubFormCustomerInfo::Feelings() {
  return Box({kPink, kPalePink})
      .Size(92, 53)
      .Children({
          Box({kPink}).Size(92, 17).Children({Label(u"好きな感情").Centered().Font(10).White().TextAlign(Center)}),
          Pair(&emotionNames_, 91, 18)
              .OffsetY(17)
              .Children({
                  Box({kPaleBlue})
                      .Size(93, 18)
                      .OffsetX(-1)
                      .Children({
                          Text(&emotionNames_).Size(66, 15).Offset(18, 3).Font(10).TextAlign(MiddleLeft),
                          Sprite(R::Icon::SEB_ICO16X16_EMOTION).Frame(&emotionFrames_).Offset(2, 1),
                      }),
              }),
      });
}

// The clip is one smaller than the box on each side, which keeps the walking sprite off the
// border. Without a mascot only the clip's content is hidden; the box and its backdrop stay.
Element SubFormCustomerInfo::Mascot() {
  return Box({Rgb(168, 168, 168), Rgb(254, 255, 255)})
      .Size(70, 40)
      .Children({
          Gradient(Rgb(190, 255, 255), kPalePink, 2).Size(66, 27).Offset(2, 2),
          Clip()
              .Size(68, 38)
              .Centered()
              .ShownIf(&mascotVisible_)
              .Children({
                  Sprite(R::Chara::SEB_SUBFORM_WALKING_RIGHT)
                      .Image(&mascotImgId_)
                      .Offset(32, 27)
                      .StepEvery(2)
                      .Mirrored(),
                  Text(&mascotName_).Size(68, 10).OffsetY(28).Font(8).TextAlign(Center),
              }),
      });
}

}  // namespace merrow
