#pragma once

#include <span>
#include <vector>

#include "framework/graphics/Color.h"

namespace velmo {

class Graphics;
class Material;

// One pass of a draw. Graphics::GetRenderPass turns the render and blend modes into up to four of them; a draw calls
// Begin or BeginShape for its colours, takes a material, emits its geometry and calls End.
class RenderPass {
 public:
  static constexpr int kKeepRenderMode = -1;
  // Values of opaqueTransOrder_: an image with both solid and translucent pixels is drawn in two parts.
  static constexpr int kWhole = -1;
  static constexpr int kOpaquePart = 1;
  static constexpr int kTransparentPart = 2;

  // No colours means white. More than one are borrowed until the draw ends.
  void Init(Graphics& g, velmo::Material& material, std::span<const Color> colors);
  void Init(Graphics& g, int renderOperator, int renderSrcRatio, int renderDstRatio, int colorRatio, int alphaRatio,
            std::span<const Color> colors);
  void Copy(const RenderPass& from) { *this = from; }

  // For images and text.
  std::span<const Color> Begin() { return Start(false); }
  // For figures, whose blend colour is mixed in here and not by the material.
  std::span<const Color> BeginShape() { return Start(true); }
  void End();

  int RenderOperator = kKeepRenderMode;
  int RenderSrcRatio = 255;
  int RenderDstRatio = 0;
  int colorRatio_ = 255;
  int alphaRatio_ = 255;
  int opaqueTransOrder_ = kWhole;
  velmo::Material* Material = nullptr;  // Forced: the pass then changes no state of the context.

 private:
  std::span<const Color> Colors() const { return manyColors_.empty() ? std::span(&oneColor_, 1) : manyColors_; }
  std::span<const Color> Start(bool shape);

  Graphics* g_ = nullptr;
  Color oneColor_;
  std::span<const Color> manyColors_;
  std::vector<Color> resultColors_;
  bool pushBlendColor_ = false;
};

}  // namespace velmo
