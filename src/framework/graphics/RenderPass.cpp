/*
 * Computes the colours for one pass of a draw and sets the context's modes around it. Init stores
 * the settings, Start pushes the modes and returns the shaded colours, and End pops what Start
 * pushed. Each Start therefore needs one End before the pass is set up again.
 */
#include "framework/graphics/RenderPass.h"

#include "framework/graphics/Graphics.h"

namespace velmo {

void RenderPass::Init(Graphics& g, velmo::Material& material, std::span<const Color> colors) {
  Init(g, Graphics::OP_REPL, 255, 0, 255, 255, colors);
  // Must follow the other Init, which resets Material to null.
  Material = &material;
}

void RenderPass::Init(Graphics& g, int renderOperator, int renderSrcRatio, int renderDstRatio, int colorRatio,
                      int alphaRatio, std::span<const Color> colors) {
  g_ = &g;
  RenderOperator = renderOperator;
  RenderSrcRatio = renderSrcRatio;
  RenderDstRatio = renderDstRatio;
  colorRatio_ = colorRatio;
  alphaRatio_ = alphaRatio;
  opaqueTransOrder_ = kWhole;
  pushBlendColor_ = false;
  Material = nullptr;
  oneColor_ = colors.empty() ? Color::White() : colors.front();
  manyColors_ = colors.size() > 1 ? colors : std::span<const Color>();
}

std::span<const Color> RenderPass::Start(bool shape) {
  Graphics& g = Require(g_);
  if (!Material) {
    // The material that the draw picks next must see this pass's mode.
    if (RenderOperator != kKeepRenderMode) g.PushRenderMode(RenderOperator, RenderSrcRatio, RenderDstRatio);
    const bool darkens = RenderSrcRatio == 0 && RenderDstRatio < 255;
    pushBlendColor_ = darkens && g.blendMode_ == Graphics::BLEND_COLOR;
    if (pushBlendColor_) g.PushBlendMode(Graphics::BLEND_NONE, 0);
  }

  const Color& blend = g.blendColor_;
  const auto shade = [&](float channel, float blendChannel) {
    // A channel of 1 under a blend channel of 0.5 with alpha 0.5 becomes 0.25 + 0.5 = 0.75. The
    // mode is read after the push above, so a suspended blend colour is not mixed in.
    if (shape && g.blendMode_ == Graphics::BLEND_COLOR) channel = blendChannel * blend.a + channel * (1 - blend.a);
    channel = channel * static_cast<float>(colorRatio_) / 255;
    return g.blendMode_ == Graphics::BLEND_LIGHT ? channel * (blendChannel * blend.a) : channel;
  };
  resultColors_.clear();
  for (const Color& c : Colors()) {
    resultColors_.push_back(
        {shade(c.r, blend.r), shade(c.g, blend.g), shade(c.b, blend.b), c.a * static_cast<float>(alphaRatio_) / 255});
  }
  // The span points into resultColors_, so the next Start on this pass overwrites it.
  return resultColors_;
}

void RenderPass::End() {
  // With a forced material Start pushed nothing, so nothing may be popped.
  if (Material) return;
  if (RenderOperator != kKeepRenderMode) Require(g_).PopRenderMode();
  if (std::exchange(pushBlendColor_, false)) g_->PopBlendMode();
}

}  // namespace velmo
