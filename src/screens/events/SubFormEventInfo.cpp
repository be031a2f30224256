/*
 * Draws a paged card about one season event from plain fields that a derived class fills in. The
 * elements hold pointers to those fields or read them through callbacks, so changing a field
 * changes the card without building it again. Flags decide between alternatives: a rating or the
 * word for none, and a button that may be absent, shown but dead, or pressable. The venues come
 * from a separate part with a state of its own, reached through parts_EventVenues_.
 */
#include "screens/events/SubFormEventInfo.h"

#include "R/Icon.h"
#include "R/Moji.h"
#include "R/Num.h"
#include "R/Window.h"
#include "park/tables/DialogData.h"
#include "screens/build/Prices.h"
#include "screens/events/EventElements.h"
#include "screens/events/Parts_EventVenuesSub.h"

namespace merrow {

using namespace layout;

namespace {

Element Tag(const String& text) {
  return NineSlice(R::Window::IMG_NINE_SLICE_23A)
      .Size(27, 15)
      .Children({Text(text).Size(26, 12).Centered().Font(10).White().TextAlign(Center)});
}

}  // namespace

// Showing the button and letting it take touches are separate flags, so a card can keep a dead
// button whose caption says that the event cannot be held. rankFrame_ is drawn just while
// rankVisible_ is set, so it may hold an old value at other times.
Layout SubFormEventInfo::Declare() {
  return Layout().Pages().EnterOnly().Children({
      ScreenWindow({.title = DialogData::Get(DialogData::TitleEventInfo), .pageNumber = true})
          .Children({
              Sprite(R::Icon::SEB_ICO16X16_SEASON00).Frame(&seasonFrame_).Offset(12, 30),
              NineSlice(R::Window::IMG_NINE_SLICE_00)
                  .Size(228, 139)
                  .Align(TopCenter)
                  .OffsetY(48)
                  .Children({
                      Part(&parts_EventVenues_, {.keptWhenHidden = true}).Size(212, 80).Centered().Offset(6, 31),
                      Facts().Offset(8, 6),
                      Text(u"最高評価").Size(37, 12).Align(MiddleLeft).Offset(179, -59).Font(8).TextAlign(Center),
                      NineSlice(R::Window::IMG_NINE_SLICE_20)
                          .Size(35, 35)
                          .Offset(180, 17)
                          .Children({
                              Text(u"なし")
                                  .Size(37, 12)
                                  .Centered()
                                  .Font(8)
                                  .Color(128, 128, 128)
                                  .TextAlign(Center)
                                  .HiddenIf(&rankVisible_),
                              Sprite(R::Moji::SEB_RANK_2X)
                                  .Frame(&rankFrame_)
                                  .Size(32, 32)
                                  .Centered()
                                  .ShownIf(&rankVisible_),
                          }),
                  }),
              Picture(R::Window::IMG_BUTTON_00)
                  .Size(94, 24)
                  .Align(BottomCenter)
                  .OffsetY(-4)
                  .ShownIf(&buttonVisible_)
                  .Button(kHoldKey)
                  .TouchIf(&buttonEnable_)
                  .TouchMargin(40, 10)
                  .Children({
                      Text(&buttonName_).Size(94, 24).OffsetY(-1).Color(kButtonInk).TextAlign(Center),
                  }),
              Text(&name_).Size(160, 12).Centered().Offset(-5, -70).Color(kInkBlue),
              Text(u"開催回数").Size(37, 12).Align(MiddleLeft).Offset(162, -70).Font(10).TextAlign(Center),
              Number(R::Num::SEB_NUM_8X10, &heldCount_).Align(MiddleRight).Offset(-14, -70).TextAlign(MiddleRight),
          }),
  });
}

// cost_ is turned into digits by a callback, but the picture of the digits comes from costImgId_,
// so the two have to be set together. The number is anchored at its right end and grows leftwards,
// towards the coin. The tagged rows start at 19 and 37, and the lower one ends at 37 + 15 = 52,
// inside the group's height of 54.
Element SubFormEventInfo::Facts() {
  return Group().Size(160, 54).Children({
      Text(&explain_).Size(156, 16).OffsetX(4).Font(10).LineSpace(6).TextAlign(MiddleLeft),
      Line(Rgb(159, 159, 159)).Size(160, 0).OffsetY(16),
      Group().Size(131, 15).Offset(2, 19).Children({
          Tag(u"評価"),
          Text(&difficultyText_).Size(102, 12).Offset(33, 2).Font(10).TextAlign(MiddleLeft),
      }),
      Group().Size(131, 15).Offset(2, 37).Children({
          Number(R::Num::SEB_NUM_8X10, [this] { return MoneyDigits(cost_); })
              .Image(&costImgId_)
              .Align(TopRight)
              .Offset(-19, 3)
              .TextAlign(TopRight),
          Picture(R::Icon::IMG_ICO32X32_OKANE).Size(32, 32).Offset(24, -8),
          Tag(u"費用"),
      }),
  });
}

}  // namespace merrow
