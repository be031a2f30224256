/*
 * Keeps the clip rectangle and brings the GPU in line with it just before a draw. Clip calls store
 * device coordinates in clipRect_ and whole pixels in clipRegion_; UpdateGLClip later compares
 * clipRegion_ with clipRegionGL_, the region last applied, and sets a scissor on the window or
 * draws a stencil for an offscreen. Figure clips take over the stencil in the order
 * SetFigureClipBegin, figures, SetFigureClipEnd, clipped draws, ClearFigureClip. UpdateGLClip
 * flushes pending batches before it changes the clip, as they were collected under the old one.
 */
#include <algorithm>
#include <cmath>

#include "framework/app/Canvas.h"
#include "framework/app/IApplication.h"
#include "framework/base/DisplayMetrics.h"
#include "framework/base/Log.h"
#include "framework/data/Config.h"
#include "framework/graphics/GraphicsInternal.h"
#include "framework/graphics/Offscreen.h"
#include "framework/services/VelmoPlugin.h"
#include "framework/text/Balloon.h"

namespace velmo {

RectangleF Graphics::ClipToDevice(float x, float y, float width, float height) {
  const RenderMatrixScope placed(*this, x, y);
  return GetTransRect(x, y, width, height);
}

void Graphics::SetClip(float x, float y, float w, float h) {
  const RectangleF rect = ClipToDevice(x, y, w, h);
  _setClip({rect.left, rect.top, rect.Width(), rect.Height()});
}

// Intersects in device space. With a clip from 0 to 100, a rectangle from 80 to 140 leaves 80 and
// a width of 20; one from 120 to 150 gives 100 - 120, which is raised to a width of 0.
void Graphics::ClipRect(float x, float y, float width, float height, bool push) {
  if (push) PushClip();
  const RectangleF rect = ClipToDevice(x, y, width, height);
  const auto [clipX, clipY, clipWidth, clipHeight] = clipRect_;
  const float left = std::max(rect.left, clipX);
  const float top = std::max(rect.top, clipY);
  _setClip({left, top, std::max(0.0f, std::min(rect.right, clipX + clipWidth) - left),
            std::max(0.0f, std::min(rect.bottom, clipY + clipHeight) - top)});
}

void Graphics::_setClip(const Box& rect) {
  CheckClip();
  // The 0.01 lifts an edge that float error left just under a whole pixel: 9.995 becomes 10.005
  // and lands on pixel 10. Edges are converted instead of sizes, so two clips that share an edge
  // meet on the same pixel.
  const auto pixel = [](float edge) { return ToInt(edge + 0.01f); };
  clipRect_ = rect;
  clipRegion_ = {pixel(rect[0]), pixel(rect[1]), pixel(rect[0] + rect[2]), pixel(rect[1] + rect[3])};
  renderCache_.Reset();
}

void Graphics::PushClip(float x, float y, float w, float h) {
  PushClip();
  SetClip(x, y, w, h);
}

void Graphics::PopClip() {
  // The saved box is already in device coordinates, so it bypasses SetClip, which would transform
  // it again. An empty stack changes nothing.
  if (Box saved; clipStack_.Pop(saved)) _setClip(saved);
}

void Graphics::ClearClip() {
  Box rect;
  std::ranges::copy(renderRect_, rect.begin());
  _setClip(rect);
}

std::array<int, 4> Graphics::GetClip() const {
  std::array clip{ToInt(clipRect_[0]), ToInt(clipRect_[1]), ToInt(clipRect_[2]), ToInt(clipRect_[3])};
  // A canvas that is smaller than the screen lies in its middle.
  if (IApplication::screenLimit_) clip[0] -= (DisplayMetrics::WidthPixels() - Canvas::GetInstance().GetWidth()) / 2;
  const int screenHeight = DisplayMetrics::HeightPixels();
  if (Config::Platform() == Platforms::x86 && VelmoPlugin::GetSteamScreenSize().Height < screenHeight) {
    clip[1] -= (screenHeight - Canvas::GetInstance().GetHeight()) / 2;
  }
  return clip;
}

bool Graphics::CheckClip() const {
  static int64_t clipWarning_ = 0;
  if (!clipEnable_ && clipWarning_++ == 0 && Config::PRINT) Log::Info(u"クリップが無効です");
  return clipEnable_;
}

bool Graphics::SetClipEnable(bool enable) {
  if (enable && !IsStencil()) return false;
  clipEnable_ = enable;
  clipRegionGL_.reset();
  renderCache_.Reset();
  return true;
}

bool Graphics::PushClipEnable(bool enable) {
  // The old setting is pushed even when enabling is refused, so PopClipEnable is due whatever the
  // result.
  PushClipEnable();
  return SetClipEnable(enable);
}

void Graphics::PopClipEnable() {
  if (bool saved; clipEnableStack_.Pop(saved)) SetClipEnable(saved);
}

bool Graphics::IsStencil() const {
  const Texture* texture = render_ ? render_->GetImage() : nullptr;
  return !texture || !texture->IsRenderTarget() || texture->HasStencil();
}

GpuRect Graphics::ToGpuRect(const Rectangle& region) const {
  // A mirrored clip has its edges swapped.
  const int left = std::clamp(std::min(region.left, region.right), 0, width_);
  const int right = std::clamp(std::max(region.left, region.right), 0, width_);
  const int top = std::clamp(std::min(region.top, region.bottom), 0, height_);
  const int bottom = std::clamp(std::max(region.top, region.bottom), 0, height_);
  // The GPU counts y from the bottom: with a height of 720, a clip from 100 to 300 gets y 420 and
  // height 200.
  return {left, height_ - bottom, right - left, bottom - top};
}

void Graphics::FlushBatched() {
  renderCache_.Reset();
  offscreen_ ? offscreen_->Flush() : FlushGLRender(true);
}

void Graphics::UpdateGLClip() {
  // An empty clipRegionGL_ equals no region, so resetting it forces the clip to be applied again.
  if (useFigureClip_ || setFigureClip_ || clipRegionGL_ == clipRegion_) return;
  clipRegionGL_ = clipRegion_;
  if (!clipEnable_) return;

  if (isGUI_) {
    // On the window a scissor does the stencil's work without touching a pixel.
    FlushBatched();
    Gpu::Current().SetClip(GpuClip::Scissor(ToGpuRect(clipRegion_)));
  } else if (offscreen_) {
    // An offscreen's clip moves with its dynamic transform, so it is drawn like any other geometry.
    FlushBatched();
    // The flag makes a nested UpdateGLClip return at once, and it holds until the second flush has
    // sent the rectangle.
    const ScopedValue recording(setFigureClip_, true);
    StartStencil(false, u"FillClipRect");
    FlushBatched();
  }
}

void Graphics::StartStencil(bool empty, const String& drawName) {
  isFigureClipMask_ = false;
  GLClear(true, false, true);
  Gpu::Current().SetClip(GpuClip::Stencil());
  if (empty) return;
  FillStencilRect(clipRegion_.left, clipRegion_.top, clipRegion_.Width(), clipRegion_.Height(), drawName);
}

void Graphics::SetFigureClipBegin(bool clear) {
  if (!CheckClip()) return;
  FlushBatched();
  setFigureClip_ = true;
  StartStencil(clear, u"SetFigureClipBegin");
  if (!clear) FlushBatched();  // The rectangle must be in the stencil before any hole is cut into it.
}

void Graphics::SetFigureClipMode(bool clip) {
  // Adding and cutting are different materials, which a batch would draw in its own order.
  if (setFigureClip_ && isFigureClipMask_ == clip) FlushBatched();
  isFigureClipMask_ = !clip;
}

void Graphics::SetFigureClipEnd() {
  if (!CheckClip()) return;
  // Figures still in the batch belong to the stencil, so they go out before recording ends.
  FlushBatched();
  setFigureClip_ = false;
  useFigureClip_ = true;
  isFigureClipMask_ = false;
}

void Graphics::ClearFigureClip() {
  if (!CheckClip()) return;
  useFigureClip_ = false;
  // The stencil still holds the figures, so the next draw has to set up the plain clip again.
  clipRegionGL_.reset();
  renderCache_.Reset();
}

void Graphics::PushImageClip(float x, float y, float width, float height) {
  PushImageClip();
  SetImageClip(x, y, width, height);
}

std::optional<Graphics::Box> Graphics::GetImageClip() const {
  // NaN in x stands for no clip; NaN differs from itself, so == could not find it.
  return std::isnan(imageClip_[0]) ? std::nullopt : std::optional(imageClip_);
}

void Graphics::SetCulling(float x, float y, float width, float height) { culling_ = RectF(x, y, width, height); }

void Graphics::PushCulling(float x, float y, float width, float height) {
  PushCulling();
  SetCulling(x, y, width, height);
}

void Graphics::ClearCulling() { culling_ = RectF::Null; }

void Graphics::MaskBalloon(int x, int y, int width, int height) {
  if (!render_) return;
  for (int i = 0; i < render_->balloonRenderTasksNum_; ++i) {
    render_->balloonRenderTasks_[i].Balloon->AddMask(x, y, width, height);
  }
}

}  // namespace velmo
