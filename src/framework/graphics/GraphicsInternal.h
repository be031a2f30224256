#pragma once

// What the Graphics source files share. Nothing else includes it.

#include "framework/base/ScopeGuard.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "platform/Gpu.h"

namespace velmo {

class Graphics::ColorScope {
 public:
  ColorScope(Graphics& g, int color) : g_(g), before_(g.color_) { g.SetColor(color); }
  ColorScope(const ColorScope&) = delete;
  ~ColorScope() { g_.SetColor(before_); }

 private:
  Graphics& g_;
  int before_;
};

// Adds an image's own render queue to the context's.
class Graphics::ImageQueueScope {
 public:
  ImageQueueScope(Graphics& g, const Image* image) : g_(g), pushed_(image && image->renderQueue_ != 0) {
    if (pushed_) g.PushRenderQueue(g.renderQueue_ + image->renderQueue_);
  }
  ImageQueueScope(const ImageQueueScope&) = delete;
  ~ImageQueueScope() {
    if (pushed_) g_.PopRenderQueue();
  }

 private:
  Graphics& g_;
  bool pushed_;
};

class Graphics::RenderMatrixScope {
 public:
  RenderMatrixScope(Graphics& g, float& x, float& y) : g_(g), begun_(g.BeginRenderMatrix(x, y)) {}
  RenderMatrixScope(const RenderMatrixScope&) = delete;
  ~RenderMatrixScope() {
    if (begun_) g_.EndRenderMatrix();
  }

 private:
  Graphics& g_;
  bool begun_;
};

// A destination in logical pixels, and the part of an image that fills it.
struct Graphics::Blit {
  float dx, dy, width, height;
  float sx, sy, swidth, sheight;
};

// Plain textures and labels are cut by the GUI group, whatever clip the other draws have.
template <class Draw>
void Graphics::DrawInGuiGroup(Draw draw) {
  UpdateGUIGroup();
  Gpu& gpu = Gpu::Current();
  const ScopeGuard restore([&gpu, before = gpu.Clip()] { gpu.SetClip(before); });
  gpu.SetClip(guiGroupRect_ ? GpuClip::Scissor(ToGpuRect(*guiGroupRect_)) : GpuClip());
  draw();
}

// False for a null image, which is then logged.
bool CheckDrawable(Borrowed<Image> image);
// The image whose texture holds the pixels: the atlas's picture, which takes on the alpha type, or the image itself.
Image& TextureImageOf(Image& image);
// Adds to the frame's statistics, and keeps the image from expiring.
void CountImageDraw(Image& image, int area);

}  // namespace velmo
