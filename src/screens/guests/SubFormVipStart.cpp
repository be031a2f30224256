/*
 * Holds both pages of the card in one layout, as two states of its timeline, and shows or hides
 * elements by the current one. Each page has its own OK button at the same place with a key of its
 * own, so the key tells which page was confirmed. Names, image and popularity are bound by address
 * and can be set after the layout is made.
 */
#include "screens/guests/SubFormVipStart.h"

#include "R/Chara.h"
#include "R/Ev.h"
#include "R/Icon.h"
#include "R/Num.h"
#include "R/Window.h"
#include "screens/guests/GuestElements.h"

namespace merrow {

using namespace layout;

namespace {

// It answers a touch on most of the card.
Element OkButton(Key::ID key, int reachUp) {
  // On the first page the area runs from 187 - 180 = 7 down to 187 + 24 + 40 = 251, and from x -7
  // to 247. The second page passes 160, so its area starts 20 lower.
  return Picture(R::Window::IMG_BUTTON_00)
      .Size(94, 24)
      .Offset(73, 187)
      .Button(key)
      .TouchMargin(80, reachUp, 80, 40)
      .Children({
          Label(u"OK").Centered().TextAlign(Center),
      });
}

Element Caption() { return NineSlice(R::Window::IMG_NINE_SLICE_20).Size(211, 30); }

}  // namespace

Layout SubFormVipStart::Declare() {
  // The second page clears both soft keys, and leaves the way on to its button.
  return Layout()
      .States(MAX_ID)
      .Keys({KeyFrame(Page2).SoftKeys(SOFT::NONE, SOFT::NONE)})
      .Children({
          ScreenWindow({.title = u"招待客"})
              .Children({
                  NineSlice(R::Window::IMG_NINE_SLICE_27)
                      .Size(221, 138)
                      .Offset(9, 47)
                      .Children({
                          Proposal().Offset(5, 6).NotOnFrames({Page2}),
                          Departure().OffsetX(1).OnFrames({Page2}),
                      }),
                  OkButton(kNextKey, 180).NotOnFrames({Page2}),
                  Label(u"<0>さんご招待", &name_).Offset(123, 37).TextAlign(Center),
                  OkButton(kStartKey, 160).OnFrames({Page2}),
              }),
      });
}

Element SubFormVipStart::Proposal() {
  // The popularity is aligned to its right edge at 108, so it grows leftwards to the icon, which
  // ends at 80.
  return Group().Children({
      Picture(R::Ev::IMG_EVENT_BG06)
          .Size(kSceneWidth, kSceneHeight)
          .OffsetX(2)
          .Children({
              Sprite(R::Chara::SEB_SUBFORM_WAITING_RIGHT).Image(&charaImgId_).Offset(104, 73),
              NineSlice(R::Window::IMG_NINE_SLICE_17)
                  .Size(110, 28)
                  .Offset(48, 16)
                  .Children({
                      Text(&facilityName_).Size(108, 16).Offset(1, 1).Font(10).TextAlign(Center),
                      Picture(R::Icon::IMG_ICO32X32_POPULARITY).Size(16, 16).Offset(64, 11),
                      Number(R::Num::SEB_NUM_10X10, &popularity_, {.padding = -2})
                          .Image(R::Num::IMG_NUM_10X10_Y)
                          .Offset(108, 23)
                          .TextAlign(BottomRight),
                  }),
          }),
      Caption().OffsetY(95).Children({
          Text(u"満足するとボーナスがもらえるかも").Size(189, 19).Centered().LineSpace(1).TextAlign(Center),
      }),
  });
}

Element SubFormVipStart::Departure() {
  // The caption stays still when the page turns: 1 + 4 and 101 here, 5 and 6 + 95 on the first
  // page, both make (5, 101). The balloon is a child of the guest, so its offset counts from the
  // guest and follows it.
  return Group().Children({
      NineSlice(R::Ev::IMG_EVENT_BG05)
          .Size(kSceneWidth, kSceneHeight)
          .Offset(6, 5)
          .Children({
              Sprite(R::Chara::SEB_SUBFORM_WAITING_RIGHT)
                  .Image(&charaImgId_)
                  .Offset(105, 88)
                  .Children({
                      GuestSpeech(u"向かいます", /*thaiBottomMargin=*/3).OffsetY(-20).ThaiOffsetY(-3),
                  }),
          }),
      Caption().Offset(4, 101).Children({Label(u"しばらくするとやってきます").Centered().TextAlign(Center)}),
  });
}

}  // namespace merrow
