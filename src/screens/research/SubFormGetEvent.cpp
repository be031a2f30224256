/*
 * Lays out the window that presents a seasonal event, with its season, venues, name and an OK
 * button. The contents come from protected fields that a derived class fills. Season and name are
 * handed over as they stand when Declare runs, so they must be set before it; the venues part and
 * the button's visibility go by address.
 */
#include "screens/research/SubFormGetEvent.h"

#include "R/Com.h"
#include "R/Ev.h"
#include "R/Icon.h"
#include "R/Window.h"
#include "screens/events/Parts_EventVenuesSub.h"
#include "ui/forms/FormUtil.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

namespace {

// The button answers to kOkKey, so a touch handler has to compare with that constant.
Element OkButton() {
  return Picture(R::Window::IMG_BUTTON_00)
      .Size(94, 24)
      .Align(BottomRight)
      .Offset(-73, -5)
      .Button(SubFormGetEvent::kOkKey)
      .TouchMargin(40, 30)
      .Children({
          Label(u"OK").Centered().OffsetY(-1).Color(8, 28, 58).TextAlign(Center),
          Picture(R::Icon::IMG_ICO24X24_DIALOG_DECISION).Size(24, 24).OffsetX(2),
      });
}

}  // namespace

// Defined here, where the include makes Parts_EventVenuesSub a complete type; the header only
// forward-declares it, though the form holds a Ref to it.
SubFormGetEvent::~SubFormGetEvent() = default;

// The button is declared from the start and buttonVisible_ merely shows it, so its appearance
// needs no new layout.
Layout SubFormGetEvent::Declare() {
  return Layout().Children({
      Window({.title = u"発見", .picture = R::Window::IMG_NINE_SLICE_31, .stretch = true})
          .Size(236, 208)
          .OffsetY([] { return FormUtil::WindowOffsetY(kScreenWindowHeight); })
          .Children({
              Sprite(R::Icon::SEB_ICO16X16_SEASON00)
                  .Frame(seasonFrame_)
                  .Offset(78, 25)
                  .Darken()
                  .Children({
                      Label(u"のイベント").Offset(19, 8).TextAlign(MiddleLeft),
                  }),
              NineSlice(R::Window::IMG_NINE_SLICE_20)
                  .Size(228, 135)
                  .Align(TopCenter)
                  .OffsetY(42)
                  .Children({
                      Part(&parts_EventVenues_).Size(212, 80).Align(TopCenter).Offset(6, 4),
                      Text(u"<0>が\n開催できるようになりました", eventName_)
                          .Size(195, 35)
                          .Centered()
                          .Offset(1, 34)
                          .LineSpace(6)
                          .Color(42, 101, 173)
                          .TextAlign(TopCenter),
                  }),
              OkButton().ShownIf(&buttonVisible_),
              Sprite(R::Com::SEB_CHARA_JUMP).Offset(24, 204).StepEvery(),
              Sprite(R::Ev::SEB_GET_CHARA00).Offset(212, 204).StepEvery(),
          }),
  });
}

}  // namespace merrow
