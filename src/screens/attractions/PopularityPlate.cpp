/*
 * Builds the small plate with the popularity's caption, figure and icon, whose exact places the
 * caller gives so that screens can differ.
 */
#include "screens/attractions/PopularityPlate.h"

#include "R/Icon.h"
#include "R/Num.h"
#include "R/Window.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

// The inner group is wider than the plate: 74 - 79 - 6 puts its left edge at -11, so an iconX
// below 11 stands out past the plate's left side. The figure is bound by address, so the int must
// outlive the element.
Element PopularityPlate(const int* popularity, ImgId digits, const PopularityPlaces& places) {
  return NineSlice(R::Window::IMG_NINE_SLICE_24)
      .Size(74, 18)
      .Offset(154, 30)
      .Children({
          Group().Size(79, 15).Align(TopRight).Offset(-6, 5).Children({
              Text(u"人気").Size(36, 15).Offset(places.captionX, -2).Font(11).Color(42, 101, 173),
              Number(R::Num::SEB_NUM_8X10, popularity)
                  .Image(digits)
                  .Align(TopRight)
                  .Offset(places.numberX, places.numberY)
                  .TextAlign(places.numberAlign),
              Picture(R::Icon::IMG_ICO32X32_POPULARITY).Offset(places.iconX, -12),
          }),
      });
}

}  // namespace merrow
