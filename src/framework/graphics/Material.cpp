/*
 * Turns a shader, an optional image and named properties into the state for a GPU draw. Only the
 * two blend properties reach that state, through mix_; the others are just stored. SetPass serves
 * a draw that is about to happen and goes through GetMaterial, which also clears the disposed
 * mark.
 */
#include "framework/graphics/Material.h"

#include "framework/graphics/Image.h"
#include "framework/graphics/MeshBuilder.h"

namespace velmo {

// The name is read before the move empties `shader`, because key_ is declared ahead of shader_.
Material::Material(Ref<Shader> shader, Ref<Image> image)
    : key_(shader->Name()), shader_(std::move(shader)), image_(std::move(image)) {}

Material::Material(const Material& material, Ref<Image> image) : Material(material.shader_, std::move(image)) {
  properties_ = material.properties_;
  mix_ = material.mix_;
  if (!image_) image_ = material.image_;
}

void Material::SetProperty(const String& name, Value value) {
  if (const Color* color = std::get_if<Color>(&value); color && name == kBlendColor) {
    const GpuColor bytes = ToGpuColor(*color);
    // Colour and alpha each leave the other's part of mix_ alone, so they can be set in either
    // order.
    mix_ = {bytes.r, bytes.g, bytes.b, mix_.a};
  } else if (const float* alpha = std::get_if<float>(&value); alpha && name == kBlendAlpha) {
    mix_.a = ToGpuColor({0, 0, 0, *alpha}).a;
  }
  properties_.Set(name, std::move(value));
}

Material::Value Material::GetProperty(const String& name) const {
  const Value* value = properties_.Find(name);
  return value ? *value : Value();
}

GpuDrawState Material::GetMaterial() {
  isDisposed_ = false;
  Texture* texture = image_ ? image_->GetImage() : nullptr;
  return {shader_->Pipeline(), texture ? texture->Handle().get() : nullptr, mix_};
}

std::optional<GpuDrawState> Material::SetPass(int /*pass*/) {
  NotAccessFrame = 0;
  // A kept mesh may outlast its picture's texture.
  if (image_ && !image_->IsDisposed()) image_->CheckUse();
  const GpuDrawState state = GetMaterial();
  if (image_ && !state.texture) return std::nullopt;
  return state;
}

bool Material::IsBroken() const { return isDisposed_ || (image_ && image_->IsDisposed()); }

}  // namespace velmo
