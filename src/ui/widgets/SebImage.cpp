/*
 * Draws a frame of a sheet as a stack of sprites, one for each layer, in ascending order.
 * SebImage::Draw settles which picture each layer gets and passes the layers on to DrawSebImg,
 * which works out the mirroring, sets the flip on the Graphics and picks the plain or the scaled
 * path. DrawScaledSeb stands apart: it works in whole percentages and leaves the flip as the
 * caller set it. Picture ids of -1 stand for the sheet's own picture in a SebStyle, but leave a
 * layer out in the array form of DrawSebImg.
 */
#include "ui/widgets/SebImage.h"

#include "framework/graphics/Image.h"
#include "framework/graphics/ResourceManager.h"
#include "framework/graphics/Seb.h"
#include "park/util/ResourceManagerExtension.h"

namespace merrow {
namespace {

// In a sheet of 10 frames, 23 gives 3 and -3 also gives 3. A sheet without frames gets the number
// back unchanged, which avoids a division by zero.
int Wrapped(const Seb& seb, int frame) { return seb.GetMaxFrame() > 0 ? std::abs(frame % seb.GetMaxFrame()) : frame; }

float MirroredBase(const Seb& seb, const Sprite& sprite, float x, SEB_ORIGIN_KIND origin) {
  // The caller adds sprite.X() again, so this mirrors the sprite about x: with x 100, X() 10 and
  // W() 30 the base is 50, and the sprite covers 60 to 90 where it covered 110 to 140.
  if (origin == SEB_ORIGIN_KIND::CENTER && !seb.IsFlipHorizontal()) return x - (2 * sprite.X() + sprite.W());
  return origin == SEB_ORIGIN_KIND::LEFT ? x - 2 * sprite.X() : x;
}

int LayerFlip(const Sprite& sprite, int flipMode) {
  // Two horizontal flips cancel out, so a sprite stored reversed is drawn plain when the style
  // mirrors it. Only one flip is returned, and horizontal is tested first.
  if ((flipMode == Graphics::FLIP_HORIZONTAL) != (sprite.ReverseU() != 0)) return Graphics::FLIP_HORIZONTAL;
  if (flipMode == Graphics::FLIP_VERTICAL || sprite.ReverseV() != 0) return Graphics::FLIP_VERTICAL;
  return flipMode == Graphics::FLIP_ROTATE ? flipMode : Graphics::FLIP_NONE;
}

void DrawUnscaled(Graphics& g, Image* image, const Sprite& sprite, float x, float y, int anchor) {
  if (anchor & Graphics::ANCHOR_CENTER) {
    x -= sprite.W() / 2;
  } else if (anchor & Graphics::ANCHOR_RIGHT) {
    x -= sprite.W();
  }
  // The vertical anchors measure H() - Y(), not the height alone: with 40 and 10, the bottom
  // anchor lifts the sprite by 30.
  if (anchor & Graphics::ANCHOR_MIDDLE) {
    y -= (sprite.H() - sprite.Y()) / 2;
  } else if (anchor & Graphics::ANCHOR_BOTTOM) {
    y -= sprite.H() - sprite.Y();
  }
  g.DrawImage(image, x + sprite.X(), y + sprite.Y(), sprite.U(), sprite.V(), sprite.W(), sprite.H());
}

void DrawScaled(Graphics& g, Image* image, const Sprite& sprite, float x, float y, float scaleX, float scaleY) {
  const float width = sprite.W() * scaleX, height = sprite.H() * scaleY;
  x += sprite.X() * scaleX;
  y += sprite.Y() * scaleY;
  // Graphics flips about half the source size, so a scaled picture has to be moved back.
  if (g.flipmode_ & Graphics::FLIP_HORIZONTAL) x += width - sprite.W();
  if (g.flipmode_ & Graphics::FLIP_VERTICAL) y += height - sprite.H();
  g.DrawScaledImage(image, x, y, width, height, sprite.U(), sprite.V(), sprite.W(), sprite.H());
}

}  // namespace

namespace editor {

void ResourceManagerExtension::DrawSebImg(ResourceManager& source, Graphics& g, float x, float y, int sebId, int frame,
                                          const SebStyle& style) {
  Seb& seb = *source.seb[sebId];
  // Negative frames become 0 before wrapping, so they don't count back from the end.
  frame = Wrapped(seb, std::max(frame, 0));
  for (int layer = 0; layer < seb.GetLayersNum(); ++layer) {
    if (style.layer != -1 && style.layer != layer) continue;
    const Sprite sprite = seb.GetSprite(frame, layer);
    const int picture = style.imgId != -1 ? style.imgId : sprite.Kind();
    // A layer that has no sprite in this frame stays empty even when the style names another
    // picture.
    if (sprite.Kind() == Sprite::TEXID_NONE || picture < 0) continue;

    const float baseX = style.flipMode == Graphics::FLIP_HORIZONTAL ? MirroredBase(seb, sprite, x, style.origin) : x;
    ScopedValue flip(g.flipmode_, LayerFlip(sprite, style.flipMode));
    if (style.scale == 1 && style.scaleW == 1 && style.scaleH == 1) {
      DrawUnscaled(g, source.GetImage(picture), sprite, baseX, y, style.anchor);
    } else {
      DrawScaled(g, source.GetImage(picture), sprite, baseX, y, style.scale * style.scaleW, style.scale * style.scaleH);
    }
  }
}

void ResourceManagerExtension::DrawSebImg(ResourceManager& source, Graphics& g, int x, int y, int sebId, int frame,
                                          const Array<int>& imgIds, int scalePercent) {
  for (int layer = 0; layer < imgIds.Length(); ++layer) {
    // A negative id has to be skipped here, because DrawSebImg would take -1 as the sheet's own
    // picture. Ids beyond the sheet's layers draw nothing.
    if (imgIds[layer] < 0) continue;
    DrawSebImg(source, g, x, y, sebId, frame, {.imgId = imgIds[layer], .layer = layer, .scale = scalePercent / 100.0f});
  }
}

void ResourceManagerExtension::DrawSebEx(ResourceManager& source, Graphics& g, int x, int y, int sebId, int frame,
                                         int scalePercent, int anchor, SEB_ORIGIN_KIND origin) {
  // Resolved here, since DrawSebImg would turn -1 into frame 0.
  if (frame == -1) frame = source.seb[sebId]->GetCurFrame();
  DrawSebImg(source, g, x, y, sebId, frame, {.scale = scalePercent / 100.0f, .anchor = anchor, .origin = origin});
}

void ResourceManagerExtension::DrawScaledSeb(ResourceManager& source, Graphics& g, int x, int y, int sebId, int frame,
                                             int layer, int scalePercent) {
  Seb& seb = *source.seb[sebId];
  for (int i = 0; i < seb.GetLayersNum(); ++i) {
    const Sprite sprite = seb.GetSprite(Wrapped(seb, frame), i);
    if ((layer != -1 && layer != i) || sprite.Kind() < 0) continue;
    const int width = sprite.W() * scalePercent / 100, height = sprite.H() * scalePercent / 100;
    // The offsets follow the rounded size, so that layers stay together.
    const int percentX = DivideOrZero(width * 100, sprite.W()), percentY = DivideOrZero(height * 100, sprite.H());
    g.DrawScaledImage(source.GetImage(sprite.TexId()), x + sprite.X() * percentX / 100, y + sprite.Y() * percentY / 100,
                      width, height, sprite.U(), sprite.V(), sprite.W(), sprite.H());
  }
}

// The park's pictures pop out along the same curve.
int ResourceManagerExtension::PopOut(int frame) { return merrow::ResourceManagerExtension::PopOut(frame).scaleX; }

}  // namespace editor

void SebImage::Draw(ResourceManager& source, Graphics& g, float x, float y, int sebId, int frame,
                    const SebStyle& style) {
  if (style.layer == -1) return editor::ResourceManagerExtension::DrawSebImg(source, g, x, y, sebId, frame, style);
  // Here style.layer chooses which layer takes the other picture, not which one is drawn. The
  // remaining layers keep -1, and a layer number past the sheet's end changes nothing.
  const Array<int> imgIds(source.seb[sebId]->GetLayersNum(), -1);
  if (style.layer < imgIds.Length()) imgIds[style.layer] = style.imgId;
  Draw(source, g, x, y, sebId, frame, imgIds, nullptr, style);
}

void SebImage::Draw(ResourceManager& source, Graphics& g, float x, float y, int sebId, int frame,
                    const Array<int>& imgIds, const Array<bool>& isVisibleLayers, const SebStyle& style) {
  // The style's own layer and imgId are overwritten for each layer. isVisibleLayers is heeded only
  // together with imgIds, and then needs an entry for each layer drawn. An id of -1 shows the
  // sheet's picture, while a lower one leaves the layer out.
  const int layers = source.seb[sebId]->GetLayersNum();
  SebStyle one = style;
  for (one.layer = 0; one.layer < (imgIds ? std::min(layers, imgIds.Length()) : layers); ++one.layer) {
    if (imgIds && isVisibleLayers && !isVisibleLayers[one.layer]) continue;
    one.imgId = imgIds ? imgIds[one.layer] : -1;
    editor::ResourceManagerExtension::DrawSebImg(source, g, x, y, sebId, frame, one);
  }
}

}  // namespace merrow
