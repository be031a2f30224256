#include "screens/hud/SubFormInformationBar.h"

#include "R/Uisozai.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

Layout SubFormInformationBar::Declare() {
  return Layout().Overlay().Children({
      Sprite(R::Uisozai::SEB_INFORMATION_BAR)
          .Size(120, 50)
          .Align(TopRight)
          .OffsetY(41)
          .Children({
              Label(&popularity_).Align(TopRight).Offset(-1, 10).Font(10).TextAlign(TopRight),
              Label(u"<0>人", &customersNum_).Align(TopRight).Offset(-1, 30).Font(10).TextAlign(TopRight),
              Label(u"全体人気").Size(40, 10).FitWidth().Offset(32, 10).Font(10).White(),
              Label(u"滞在数").Offset(32, 30).Font(10).White(),
          }),
  });
}

}  // namespace merrow
