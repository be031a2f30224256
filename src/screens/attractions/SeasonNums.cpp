/*
 * Draws a signed number from digit images, picking the coloured set by the value's sign and
 * putting a plus before it only above zero.
 */
#include "screens/attractions/SeasonNums.h"

#include "R/Num.h"
#include "framework/graphics/ResourceManager.h"
#include "park/state/AppData.h"
#include "ui/widgets/NumImage.h"

namespace merrow {

void DrawSeasonNums(Graphics& g, int x, int y, int value, Anchor anchor) {
  const ImgId digits = value > 0   ? R::Num::IMG_NUM_10X10_Y
                       : value < 0 ? R::Num::IMG_NUM_10X10_B
                                   : R::Num::IMG_NUM_10X10_W;
  g.SetRenderMode(Graphics::OP_ADD, kOpaque);
  // The guard resets the render mode when the function returns, so the additive mode does not
  // carry over to whatever is drawn next.
  ScopeGuard restore([&] { g.SetRenderMode(); });
  // "m" is the plus sign.
  NumImage::Draw(g, *AppData::resNum_(), R::Num::SEB_NUM_10X10, Concat(value > 0 ? "m" : "", value), x, y,
                 {.anchor = anchor, .padding = -2, .imageId = digits});
}

}  // namespace merrow
