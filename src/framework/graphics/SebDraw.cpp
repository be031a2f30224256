// Drawing a sheet's frames and layers.

#include "framework/base/ScopeGuard.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/ResourceManager.h"
#include "framework/graphics/Seb.h"

namespace velmo {
namespace {

// Turns frames and layers of a sheet into sprites and paints them through Graphics. The overloads
// choose the frame and the source of the pictures, DrawFrame fetches the sprite of one layer or of
// each in turn, and the Draw that takes a sprite places, blends and paints it. That Draw adds
// offset_ to each layer, which is how anchored drawing moves a whole frame. Matrices, render modes
// and flips set here are undone by scope guards, even if painting throws.
constexpr int kFull = 255;

// Pushes the render mode of a blended layer; false when it needs none.
bool PushBlend(Graphics& g, const Sprite& sprite) {
  if (sprite.Blend() < Sprite::kBlendAlpha || sprite.Blend() > Sprite::kBlendSubtract) return false;
  int ratio = Graphics::GetColorElements(sprite.Color()).A;
  // Under OP_REPL the layer's alpha is multiplied by the ratio already in force: 128 within 128
  // gives 128 * 128 / 255 = 64. Under other operators the layer's alpha is used alone.
  if (g.GetRenderModeOperator() == Graphics::OP_REPL)
    ratio = std::min(g.GetRenderModeSrcRatio() * ratio / kFull, kFull);
  // Alpha blending is done as an addition whose two ratios make up 255, such as 64 and 191. The
  // other two blends keep the second ratio at 255.
  g.PushRenderMode(sprite.Blend() == Sprite::kBlendSubtract ? Graphics::OP_SUB : Graphics::OP_ADD, ratio,
                   sprite.Blend() == Sprite::kBlendAlpha ? kFull - ratio : kFull);
  return true;
}

// The shape's colour stays set afterwards.
void DrawShape(Graphics& g, float x, float y, const Sprite& sprite) {
  g.SetColor(sprite.Color() | Graphics::BLACK);
  // Other negative ids match no case and paint nothing.
  switch (sprite.TexId()) {
    case Sprite::TEXID_LINE:
      // For a line, W() and H() are the distance to its end point: from x 10 with W() 30 it runs
      // to 40.
      return g.DrawLine(x, y, x + sprite.W(), y + sprite.H(), 1);
    case Sprite::TEXID_RECT:
      return g.DrawRect(x, y, sprite.W(), sprite.H());
    case Sprite::TEXID_FRECT:
      return g.FillRect(x, y, sprite.W(), sprite.H());
  }
}

void DrawPicture(Graphics& g, float x, float y, Image* image, const Sprite& sprite) {
  // The sum relies on FLIP_NONE being 0 and on the two flags adding up to the mode for both
  // directions.
  const int flip = sprite.ReverseU() * Graphics::FLIP_HORIZONTAL + sprite.ReverseV() * Graphics::FLIP_VERTICAL;
  if (flip != Graphics::FLIP_NONE) g.SetFlipMode(flip);
  // The mode goes back to FLIP_NONE, not to what it was before. A layer without a flip leaves the
  // current mode alone.
  const ScopeGuard unflip([&] {
    if (flip != Graphics::FLIP_NONE) g.SetFlipMode(Graphics::FLIP_NONE);
  });
  g.DrawImage(image, x, y, sprite.U(), sprite.V(), sprite.W(), sprite.H());
}

}  // namespace

void Seb::Draw(Graphics& g, float x, float y, const Images& images, const ImageMap* customImages,
               const Sprite& sprite) {
  if (!sprite.IsDrawable()) return;

  // Under a local matrix the layer's offset has to turn and scale with it.
  const float offsetX = offset_[0] + sprite.X();
  const float offsetY = offset_[1] + sprite.Y();
  const bool local = g.CheckLocalMatrix();
  if (local) {
    // x and y stay as the caller gave them, because the matrix now carries the offset.
    g.PushMatrix(Matrix::Translate(offsetX, offsetY));
  } else {
    x += offsetX;
    y += offsetY;
  }
  const bool blended = PushBlend(g, sprite);
  // The render mode was pushed last, so it is popped first. The flags make sure that only what was
  // pushed is popped.
  const ScopeGuard restore([&] {
    if (blended) g.PopRenderMode();
    if (local) g.PopMatrix();
  });

  if (sprite.TexId() < 0) return DrawShape(g, x, y, sprite);
  // A caller's custom picture wins over the one in images with the same id. An id missing from the
  // map falls back to images.
  const Ref<Image>* custom = customImages && !customImages->IsEmpty() ? customImages->Find(sprite.TexId()) : nullptr;
  DrawPicture(g, x, y, custom ? custom->Get() : GetImage(images, sprite.TexId()), sprite);
}

void Seb::Draw(Graphics& g, float x, float y, const Images& images, const Sprite& sprite) {
  Draw(g, x, y, images, nullptr, sprite);
}

// The frame is used as given, without wrapping. Layers go out in ascending order, so later ones
// cover earlier ones.
void Seb::DrawFrame(Graphics& g, float x, float y, const Images& images, const ImageMap* customImages, int frame,
                    int layer) {
  if (layer != kAllLayers) return Draw(g, x, y, images, customImages, GetSpriteLocal(frame, layer));
  for (int each = 0, count = GetLayersNum(); each < count; ++each) {
    Draw(g, x, y, images, customImages, GetSpriteLocal(frame, each));
  }
}

void Seb::DrawFrame(Graphics& g, float x, float y, const Images& images, int frame, int layer) {
  DrawFrame(g, x, y, images, nullptr, frame, layer);
}

void Seb::Draw(Graphics& g, float x, float y, const Images& images, const ImageMap* customImages, int layer) {
  PushThisFrameRender();
  DrawFrame(g, x, y, images, customImages, currentFrame_, layer);
}

void Seb::Draw(Graphics& g, float x, float y, const Images& images, int layer) {
  Draw(g, x, y, images, nullptr, layer);
}

// Keeps the flip code.
int Seb::WrapFrame(int frame) const {
  // With 8 frames, 19 becomes 19 - 19 / 8 * 8 = 3. Only whole multiples of the frame count are
  // subtracted from the coded value. An empty sheet returns early to avoid dividing by 0.
  return maxFrame_ == 0 ? frame : frame - GetRemoveFlipFrame(frame) / maxFrame_ * maxFrame_;
}

// The pack's own look-up puts its custom pictures first.
void Seb::DrawWithPack(Graphics& g, float x, float y, int frame, int layer) {
  DrawFrame(g, x, y, resource_->img, frame, layer);
}

void Seb::Draw(Graphics& g, float x, float y) {
  PushThisFrameRender();
  DrawWithPack(g, x, y, currentFrame_, kAllLayers);
}

void Seb::Draw(Graphics& g, float x, float y, int frame, int layer) { DrawWithPack(g, x, y, WrapFrame(frame), layer); }

void Seb::DrawAnchored(Graphics& g, float x, float y, int frame, int layer, int anchor) {
  // This overwrites any offset set earlier without saving it.
  offset_ = GetAnchorPosition(0, 0, frame, anchor);
  const ScopeGuard clear([&] { ClearOffset(); });
  DrawWithPack(g, x, y, frame, layer);
}

void Seb::DrawAnchor(Graphics& g, float x, float y, int anchor) {
  PushThisFrameRender();
  DrawAnchored(g, x, y, currentFrame_, kAllLayers, anchor);
}

void Seb::DrawAnchor(Graphics& g, float x, float y, int frame, int anchor) {
  DrawAnchor(g, x, y, frame, kAllLayers, anchor);
}

// Wrapping comes first so that the anchor and the layers are looked up for the same frame.
void Seb::DrawAnchor(Graphics& g, float x, float y, int frame, int layer, int anchor) {
  DrawAnchored(g, x, y, WrapFrame(frame), layer, anchor);
}

}  // namespace velmo
