#pragma once

#include <optional>
#include <variant>

#include "framework/base/Dictionary.h"
#include "framework/base/Ref.h"
#include "framework/base/String.h"
#include "framework/graphics/Color.h"
#include "framework/graphics/Matrix4x4.h"
#include "framework/graphics/Shader.h"
#include "platform/GpuTypes.h"

namespace velmo {

class Image;

// A shader bound to an image, or to none for figures. Draws that share a material share a batch.
class Material : public Object {
 public:
  using Value = std::variant<std::monostate, int, float, Color, std::array<float, 4>, Matrix4x4, Ref<Image>>;

  static constexpr char16_t kBlendColor[] = u"_BlendColor";
  static constexpr char16_t kBlendAlpha[] = u"_BlendAlpha";

  Material(Ref<Shader> shader, Ref<Image> image);
  // The shader and properties of another material, on this image.
  Material(const Material& material, Ref<Image> image);

  Shader& GetShader() const { return *shader_; }
  const Ref<Image>& GetImage() const { return image_; }

  int RenderQueue() const { return shader_->RenderQueue() + renderQueueOffset_; }
  int RenderQueueOffset() const { return renderQueueOffset_; }
  void SetRenderQueueOffset(int offset) { renderQueueOffset_ = offset; }

  void SetProperty(const String& name, Value value);
  // Empty for a property that was never set.
  Value GetProperty(const String& name) const;

  // The state that the GPU draws this material with. It revives a disposed material.
  GpuDrawState GetMaterial();
  // The same for a draw that is about to happen: none when the image has lost its texture.
  std::optional<GpuDrawState> SetPass(int pass = 0);

  void Dispose() { isDisposed_ = true; }
  bool IsDisposed() const { return isDisposed_; }
  // It or its image is disposed.
  bool IsBroken() const;

  String key_;
  int NotAccessFrame = 0;  // Expiry checks since it was last handed out or drawn.
  bool UntiColor = false;  // Its shader ignores vertex colours.

 private:
  Ref<Shader> shader_;
  Ref<Image> image_;
  Dictionary<String, Value> properties_;
  GpuColor mix_ = kGpuWhite;
  int renderQueueOffset_ = 0;
  bool isDisposed_ = false;
};

}  // namespace velmo
