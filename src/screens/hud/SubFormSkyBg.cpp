/*
 * Declares one full-screen box of flat colour for each state and ties each box to its own frame,
 * so that changing frame changes the sky.
 */
#include "screens/hud/SubFormSkyBg.h"

#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

Layout SubFormSkyBg::Declare() {
  const auto sky = [](int state, int color) { return Box({color}).FullScreen().OnFrames({state}); };
  return Layout().Overlay().States(MAX_ID).Children({
      sky(MORNING, Rgb(146, 221, 240)),
      sky(NOON, Rgb(67, 198, 253)),
      sky(EVENING, Rgb(253, 126, 67)),
      sky(NIGHT, Rgb(19, 53, 124)),
      sky(RAIN, Rgb(140, 159, 168)),
  });
}

}  // namespace merrow
