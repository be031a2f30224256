/*
 * Draws the small badges on the park's side buttons, placing each by fixed offsets from the
 * button's top right corner and returning the rectangle it covers.
 */
#include "R/Com.h"
#include "R/Icon.h"
#include "R/Num.h"
#include "R/Uisozai.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/ResourceManager.h"
#include "park/state/AppData.h"
#include "screens/hud/SubFormMenuSub.h"
#include "ui/widgets/NumImage.h"

namespace merrow {
namespace {

Rect DrawMark(Graphics& g, ImgId picture, int x, int y) {
  const Ref<Image> image = Res::GetImage(picture);
  g.SetRenderMode();
  g.DrawImage(image, x, y);
  // A picture that is not there gives an empty rectangle at the same corner, so the caller still
  // gets a valid position.
  return image ? Rect(x, y, image->Width(), image->Height()) : Rect(x, y, 0, 0);
}

// Scales the source's top left 30 by 30 pixels to a square of the given size.
Rect DrawPlate(Graphics& g, ImgId picture, int x, int y, int size) {
  constexpr int kSourceSize = 30;
  g.SetRenderMode();
  g.DrawScaledImage(Res::GetImage(picture), x, y, size, size, 0, 0, kSourceSize, kSourceSize);
  return {x, y, size, size};
}

}  // namespace

Rect SubFormMenuSub::DrawNew(Graphics& g, int basex, int basey) {
  return DrawMark(g, R::Com::IMG_NEW, basex - 32, basey + 3);
}

Rect SubFormMenuSub::DrawRankUp(Graphics& g, int basex, int basey) {
  return DrawMark(g, R::Uisozai::IMG_RANKUP_OK, basex - 51, basey - 12);
}

Rect SubFormMenuSub::DrawWishNum(Graphics& g, int wishNum, int basex, int basey) {
  // The plate is 15 wide, so its middle, 7 in from its corner, is at basex - 6, basey + 6, where
  // the count is centred.
  const Rect plate = DrawPlate(g, R::Uisozai::IMG_NUMBER_BG, basex - 13, basey - 1, 15);
  DrawCount(g, wishNum, basex - 6, basey + 6, 0.5f);
  return plate;
}

Rect SubFormMenuSub::DrawMailNum(Graphics& g, int mailNum, int basex, int basey) {
  // Likewise 22 / 2 = 11 puts the middle at basex - 7, basey + 11.
  const Rect plate = DrawPlate(g, R::Icon::IMG_ICO16X16_MAIL, basex - 18, basey, 22);
  DrawCount(g, mailNum, basex - 7, basey + 11, 0.75f);
  return plate;
}

void SubFormMenuSub::DrawCount(Graphics& g, int count, int x, int y, float scale) {
  NumImage::DrawImage(g, *AppData::resNum_(), R::Num::IMG_NUM_8X10_Y, kDigitCells, Concat(count), x, y,
                      {.anchor = Center, .scale = scale});
}

}  // namespace merrow
