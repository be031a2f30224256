/*
 * Supplies pieces shared by several screens: a season's picture, the capacity plate, and the
 * drawing of one performer. The first two give an image or an element for a layout, while
 * DrawPerformer paints at once and leaves the render mode to its caller.
 */
#include "screens/events/EventElements.h"

#include "R/Chara.h"
#include "R/Ev.h"
#include "R/Icon.h"
#include "R/Num.h"
#include "R/Window.h"
#include "framework/graphics/ResourceManager.h"
#include "park/tables/CharaData.h"
#include "park/util/ConstArray.h"
#include "ui/widgets/SebImage.h"

namespace merrow {

using namespace layout;

// The season is an index from 0 to 3.
int SeasonBackdrop(int season) {
  static constexpr ConstArray<int, 4> kBackdrops = {R::Ev::IMG_EVENT_BG_SEASON00, R::Ev::IMG_EVENT_BG_SEASON01,
                                                    R::Ev::IMG_EVENT_BG_SEASON02, R::Ev::IMG_EVENT_BG_SEASON03};
  return kBackdrops[season];
}

// The number is right-aligned, so more digits extend it to the left.
Element CapacityPlate(Bound<String> capacity, int numberX) {
  return NineSlice(R::Window::IMG_NINE_SLICE_24)
      .Size(114, 23)
      .Children({
          Text(u"残りｷｬﾊﾟｼﾃｨ").Size(73, 15).Offset(21, 4).Font(9).Color(kInkBlue).TextAlign(MiddleLeft),
          Number(R::Num::SEB_NUM_8X10, std::move(capacity))
              .Image(R::Num::IMG_NUM_8X10_B)
              .Offset(numberX, 11)
              .TextAlign(MiddleRight),
          Sprite(R::Icon::SEB_ICO16X16).Image(R::Icon::IMG_ICO16X16_PARADE).Offset(3, 3),
      });
}

void DrawPerformer(Graphics& g, const CharaData& chara, int x, int y, const PerformerPose& pose) {
  ResourceManager& pack = *R::Chara::Res();
  const bool isDancer = chara.category == CharaCategory::ParadeStaff;
  const int sheet = isDancer ? R::Chara::SEB_SUBFORM_PARADE_STAFF_WAIT_RIGHT : R::Chara::SEB_SUBFORM_WAITING_RIGHT;
  if (isDancer) {
    // Dancers are shifted in proportion to their scale, in whole numbers: at 100 by 2 across and 1
    // up, at 50 by 1 across and not up. Mirroring turns the shift across around.
    x += (pose.mirrored ? -2 : 2) * pose.scale / 100;
    y -= pose.scale / 100;
  }
  // A dancer's further layers are the hands.
  const int layers = isDancer && !chara.Check(CharaData::FLAG_DRAW_HAND) ? 1 : pack.seb[sheet]->GetLayersNum();
  // Only the bottom layer takes the performer's own image; the others pass -1.
  for (int layer = 0; layer < layers; ++layer) {
    editor::ResourceManagerExtension::DrawSebImg(pack, g, x, y, sheet, pose.frame,
                                                 {.imgId = layer == 0 ? chara.imgId : -1,
                                                  .layer = layer,
                                                  .scale = pose.scale / 100.0f,
                                                  .flipMode = pose.mirrored ? 1 : 0});
  }
}

}  // namespace merrow
