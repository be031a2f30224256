/*
 * Lays out an event window with a street scene and a message under it. The scene is a clipped
 * picture with a custom element inside, which calls OnDrawChara; here that draws nothing, so a
 * derived class supplies the visitor.
 */
#include "screens/guests/SubFormNewCustomer.h"

#include "R/Ev.h"
#include "screens/research/ResearchElements.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

// The clip cuts off what is drawn beyond the street's 205 by 92, so a visitor can walk in from
// outside the view.
Layout SubFormNewCustomer::Declare() {
  title_ = u"イベント";
  // No back label: the show plays out before a key can end it.
  return Layout().SoftKeys(SOFT::NONE, SOFT::NONE).TouchAnywhere().Children({
      TitledWindow().Children({
          PopupPanel().Children({
              Clip().Offset(6, 6).Size(205, 92).Children({
                  Picture(R::Ev::IMG_EVENT_BG09)
                      .OffsetX(-1)
                      .Alpha(210)
                      .Blend()
                      .Children({
                          Custom([this](const OnDrawData& at) { OnDrawChara(at); }).Offset(103, 83).Size(36, 45),
                      }),
              }),
              UnrolledMessage(101, 61, /*lineSpace=*/6),
              NextMark(4),
          }),
      }),
  });
}

}  // namespace merrow
