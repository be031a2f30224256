/*
 * Lays out the loading screen as one declared tree, back to front, from the sky to the signboard.
 * The gauge and the percentage are bound by address to two separate members, gaugeRate_ and
 * progress_, and nothing here keeps them in step: a subclass has to set both.
 */
#include "screens/title/SubFormBoot.h"

#include "R/Load.h"
#include "screens/title/Decorations.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

Layout SubFormBoot::Declare() {
  // Shared by both sprites on the signboard, so that they change frames at the same pace.
  constexpr int kMascotStep = 11;
  // The caption and the number are separate labels, 20 to the left and right of the centre, so
  // only the number depends on progress_.
  return Layout()
      .NoOpeningEffect()
      .NoFinishProduction()
      .SoftKeys(SOFT::NONE, SOFT::NONE)
      .Children({
          ScreenSized(Picture(R::Load::IMG_BOOT_SKY_TOP)),
          Picture(R::Load::IMG_BOOT_SKY).Align(BottomLeft).Width(ScreenWide()).Height(400),
          ScreenSized(Tiles(R::Load::IMG_BOOT_PATTERN), 0, 1).Offset(1, -1),
          Picture(R::Load::IMG_BOOT_MAKER_LOGO).Size(80, 20).Align(BottomCenter).OffsetY(-20),
          Tiles(R::Load::IMG_BOOT_BUNTING, {.start = {-15, 0}}).Width(ScreenWide()).Height(42),
          GaugeBar(R::Load::IMG_BOOT_GAUGE, &gaugeRate_, {.margin = 1}).Size(132, 11).Centered().OffsetY(42),
          Label(u"起動中").Centered().Offset(-20, 62).Font(11).White().Shadow(12, 39, 117).TextAlign(BottomCenter),
          Label(u"<0>%", &progress_)
              .Centered()
              .Offset(20, 62)
              .Font(11)
              .White()
              .Shadow(19, 49, 128)
              .TextAlign(BottomCenter),
          Picture(R::Load::IMG_BOOT_SIGNBOARD)
              .Size(160, 70)
              .Centered()
              .Children({
                  Sprite(R::Load::SEB_LOAD_VELMO).Offset(29, 9).StepEvery(kMascotStep),
                  Sprite(R::Load::SEB_LOAD_MASCOT).Offset(87, 9).StepEvery(kMascotStep),
                  Tiles(R::Load::IMG_BOOT_STRIP, {.drift = {-0.07f, 0}}).Size(135, 8).Offset(12, 53),
              }),
      });
}

}  // namespace merrow
