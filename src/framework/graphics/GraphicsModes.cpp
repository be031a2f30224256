/*
 * Holds the state that decides how a draw is combined with its target: render and blend mode,
 * forced material, render queue and depth. Render mode, blend mode and material feed renderCache_,
 * so their setters reset it, and the pops go through those setters for the same reason. A draw
 * asks GetRenderPass() to turn the state into passes, then MaterialFor() for the material of each.
 */
#include "framework/base/Exception.h"
#include "framework/graphics/GraphicsInternal.h"
#include "framework/graphics/MaterialManager.h"
#include "framework/graphics/MeshManager.h"
#include "framework/graphics/Offscreen.h"

namespace velmo {

void Graphics::SetRenderMode(int op, int srcRatio, int dstRatio) {
  renderOperator_ = op;
  renderSrcRatio_ = srcRatio;
  // Callers write a half-and-half fade as 128 and 128.
  renderDstRatio_ = op == OP_ADD && srcRatio + dstRatio == 256 ? dstRatio - 1 : dstRatio;
  // Tests the corrected ratio, so 255 and 1, stored as 255 and 0, also count as a replacement.
  renderIsReplace_ = srcRatio >= 255 && (op == OP_REPL || (op == OP_ADD && renderDstRatio_ == 0));
  renderCache_.Reset();
}

void Graphics::PushRenderMode() { renderModeStack_.Push({renderOperator_, renderSrcRatio_, renderDstRatio_}); }

void Graphics::PushRenderMode(int op, int srcRatio, int dstRatio) {
  PushRenderMode();
  SetRenderMode(op, srcRatio, dstRatio);
}

// The saved ratios are already corrected. 128 and 127 add up to 255, so SetRenderMode() does not
// lower them again.
void Graphics::PopRenderMode() {
  if (std::array<int, 3> saved; renderModeStack_.Pop(saved)) SetRenderMode(saved[0], saved[1], saved[2]);
}

void Graphics::SetBlendMode(int mode, int color) {
  // Throws before any field changes, so a bad mode leaves the old one in force.
  if (mode < BLEND_NONE || mode > BLEND_GRAYSCALE) throw ArgumentException(Concat(u"Unknown blend mode ", mode));
  blendMode_ = mode;
  blendRgba_ = color;
  blendColor_ = ArgbToColor(color);
  renderCache_.Reset();
}

void Graphics::PushBlendMode() { blendModeStack_.Push({blendMode_, blendRgba_}); }

void Graphics::PushBlendMode(int mode, int color) {
  PushBlendMode();
  SetBlendMode(mode, color);
}

void Graphics::PopBlendMode() {
  if (std::array<int, 2> saved; blendModeStack_.Pop(saved)) SetBlendMode(saved[0], saved[1]);
}

void Graphics::SetMaterial(Ref<Material> material) {
  renderForceMaterial_ = std::move(material);
  renderCache_.Reset();
}

// The span points into passes_, which the next call overwrites. A forced material takes a single
// pass, whatever the modes are.
std::span<RenderPass> Graphics::GetRenderPass(Borrowed<Image> image, std::span<const Color> colors) {
  const bool split = image && image->GetAlphaType() == Image::ALPHATYPE_OPATRANS && !IsRenderGUIMode();
  if (renderForceMaterial_) {
    passes_[0].Init(*this, *renderForceMaterial_, colors);
    return std::span(passes_).first(1);
  }

  size_t count = 0;
  const int op = renderOperator_;
  const int src = renderSrcRatio_;
  const int dst = renderDstRatio_;
  if (renderIsReplace_ || setFigureClip_ || (op != OP_ADD && op != OP_SUB)) {
    // Ratios that add up to 255 need one pass. Others, such as 100 and 200, take two: source 0
    // with destination 200, then source 100 with destination 255. The target is dimmed first,
    // since the reverse order would dim the added source too.
    passes_[count++].Init(*this, RenderPass::kKeepRenderMode, 255, 255, src, 255, colors);
  } else if (src + dst == 255) {
    passes_[count++].Init(*this, op, src, dst, 255, src, colors);
  } else {
    if (dst < 255) passes_[count++].Init(*this, op, 0, dst, 255, 255 - dst, colors);
    if (src >= 1) passes_[count++].Init(*this, op, src, 255, 255, src, colors);
  }

  if (!split) return std::span(passes_).first(count);
  // The opaque parts of all passes come before the transparent ones. Two passes become four, so
  // passes_ needs room for that many.
  for (size_t i = 0; i < count; ++i) {
    passes_[count + i].Copy(passes_[i]);
    passes_[i].opaqueTransOrder_ = RenderPass::kOpaquePart;
    passes_[count + i].opaqueTransOrder_ = RenderPass::kTransparentPart;
  }
  return std::span(passes_).first(2 * count);
}

Material& Graphics::MaterialFor(const RenderPass& pass, Image* image, float alpha,
                                std::span<const Color> colors) const {
  MaterialManager& materials = MaterialManager::GetInstance();
  // A pass with its own material ignores alpha, colors and the opaque or transparent part.
  if (pass.Material) return materials.GetMaterial(*pass.Material, image);
  return materials.GetMaterial(*this, image, colors, alpha, false, pass.opaqueTransOrder_);
}

// The queue replaces the current one; ImageQueueScope does its adding before the call.
void Graphics::PushRenderQueue(int queue) {
  PushRenderQueue();
  renderQueue_ = queue;
}

void Graphics::ApplyDepth(float depth) { GetMeshManager().SetDepth(ToInt(depthScale_ * depth)); }

// The offset goes into the applied depth but not into setDepthValue_: offset 10 and depth 3 apply
// 13 and store 3.
void Graphics::SetDepth(float depth) {
  ApplyDepth(depthOffset_ + depth);
  setDepthValue_ = depth;
}

void Graphics::SetDepthOffset(float offset) {
  depthOffset_ = offset;
  ApplyDepth(offset);
  setDepthValue_ = 0;
}

// Adds to the current offset, unlike SetDepthOffset(): 10 and then 5 give 15.
void Graphics::PushDepthOffset(float offset) {
  PushDepthOffset();
  depthOffset_ += offset;
  ApplyDepth(depthOffset_);
}

int Graphics::GetDepthBits() const { return render_ ? Offscreen::GetDepthBits() : DepthBits; }

}  // namespace velmo
