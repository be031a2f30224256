/*
 * Caches materials by image, then by key. A lookup for a draw sets up builder_, makes a key from
 * it, and either finds a stored material or builds and stores one, so Init must run before the key
 * and BuildMaterial read the builder. Two things shrink the cache: Store now and then drops
 * materials that are held nowhere else, and RemoveInvalidMaterials drops those that are long
 * unused or whose image is disposed.
 */
#include "framework/graphics/MaterialManager.h"

#include <algorithm>
#include <cstdio>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/ShaderManager.h"

namespace velmo {
namespace {

// Expiry checks that a material survives unused.
constexpr int kColoredLife = 50;
constexpr int kColorlessLife = 499;

// The first alpha from kClearAlpha up to, but not including, kSolidAlpha wins. Failing that, the
// last clearer one is returned, or 1 when no colour is below kSolidAlpha. If 0.5 lies between the
// two limits and 0 below both, alphas 1, 0, 0.5 give 0.5.
float AlphaOf(std::span<const Color> colors) {
  float alpha = 1;
  for (const Color& color : colors) {
    if (color.a >= ShaderBuilder::kSolidAlpha) continue;
    alpha = color.a;
    if (alpha >= ShaderBuilder::kClearAlpha) break;
  }
  return alpha;
}

struct ValueText {
  String operator()(std::monostate) const { return u""; }
  String operator()(int value) const { return Concat(value); }
  String operator()(float value) const { return Concat(value); }
  String operator()(const Color& color) const {
    // The longest float takes 44 characters here: a sign, 39 digits, the point and 3 decimals.
    // Four of them, 12 characters around them and the final null make 189.
    char text[192];
    std::snprintf(text, sizeof text, "RGBA(%.3f, %.3f, %.3f, %.3f)", color.r, color.g, color.b, color.a);
    return String::FromUtf8(text);
  }
  String operator()(const std::array<float, 4>& vector) const { return String::Join(u", ", vector); }
  String operator()(const Matrix4x4& matrix) const { return String::Join(u", ", matrix.m); }
  String operator()(const Ref<Image>& image) const { return image ? image->ToString() : u""; }
};

}  // namespace

MaterialManager& MaterialManager::GetInstance() {
  static auto& instance_ = *new MaterialManager;  // Never destroyed, since its images must not outlive their list.
  return instance_;
}

Material& MaterialManager::GetMaterial(const Graphics& g, Image* image, std::span<const Color> colors, float alpha,
                                       bool clipRegion, int opaTransOrder, bool clearDepth, bool clearColor,
                                       bool clearStencil) {
  builder_.Init(g, image, colors, alpha, clipRegion, opaTransOrder, clearDepth, clearColor, clearStencil);
  // A blend colour that the shader does not use counts as 0, so draws that differ only in it share
  // a material.
  const MaterialKey key{builder_.GetNameId(), builder_.useBlendColor ? g.GetBlendColor() : 0, g.renderQueue_};
  if (Material* material = Find(image, key)) return *material;
  return Store(image, key, BuildMaterial(g, image));
}

Ref<Material> MaterialManager::BuildMaterial(const Graphics& g, Image* image) const {
  ShaderManager& shaders = ShaderManager::GetInstance();
  Ref<Shader> shader = shaders.Find(builder_.GetName());
  if (!shader) {
    shader = builder_.ToShader();
    shaders.Regist(shader);
  }

  Ref<Material> material = New<Material>(shader, image);
  material->UntiColor = builder_.untiColor;
  material->SetRenderQueueOffset(g.renderQueue_);
  if (builder_.useBlendColor) {
    const Color& blend = g.blendColor_;
    material->key_ += Concat(u':', ValueText()(blend));
    // SetProperty takes only red, green and blue from a colour, so the blend's alpha has to go in
    // on its own.
    material->SetProperty(Material::kBlendAlpha, blend.a);
    material->SetProperty(Material::kBlendColor, Color{blend.r, blend.g, blend.b, 1});
  }
  // A negative number brings its own sign: offsets 3 and -2 add ",q+3" and ",q-2".
  if (g.renderQueue_ != 0) material->key_ += Concat(g.renderQueue_ > 0 ? ",q+" : ",q", g.renderQueue_);
  return material;
}

Material& MaterialManager::GetMaterial(const Graphics& g, Image* image, std::span<const Color> colors,
                                       bool clipRegion) {
  return GetMaterial(g, image, colors, AlphaOf(colors), clipRegion, RenderPass::kWhole);
}

Material& MaterialManager::GetMaterial(const Graphics& g, bool clearDepth, bool clearColor, bool clearStencil) {
  return GetMaterial(g, nullptr, {}, 1, false, RenderPass::kWhole, clearDepth, clearColor, clearStencil);
}

Material& MaterialManager::GetMaterial(const Ref<Shader>& shader, Image* image, const List<Property>& args) {
  // The order of the properties counts: a = 1 and b = 2 on shader S give S:a:1:b:2, and the other
  // order makes a second material.
  MaterialKey key{.text = shader->Name()};
  for (const Property& arg : args) key.text += Concat(u':', arg.name, u':', std::visit(ValueText(), arg.value));
  if (Material* material = Find(image, key)) return *material;

  ShaderManager& shaders = ShaderManager::GetInstance();
  if (!shaders.Find(shader->Name())) shaders.Regist(shader);
  const Ref<Material> material = New<Material>(shader, image);
  material->key_ = key.text;
  for (const Property& arg : args) {
    if (!std::holds_alternative<std::monostate>(arg.value)) material->SetProperty(arg.name, arg.value);
  }
  return Store(image, key, material);
}

Material& MaterialManager::GetMaterial(Material& material, Image* image) {
  const MaterialKey key{.text = material.key_};
  if (Material* stored = Find(image, key)) return *stored;
  const Ref<Material> copy = New<Material>(material, image);
  // The copying constructor leaves the offset at 0.
  copy->SetRenderQueueOffset(material.RenderQueueOffset());
  return Store(image, key, copy);
}

Material* MaterialManager::Find(const Image* image, const MaterialKey& key) {
  Materials* materials = materlas_.Find(image);
  const Ref<Material>* material = materials ? materials->Find(key) : nullptr;
  if (!material) return nullptr;
  (*material)->NotAccessFrame = 0;
  return material->Get();
}

Material& MaterialManager::Store(const Image* image, const MaterialKey& key, Ref<Material> material) {
  // The sweep must come before the add. Afterwards the table could be the new material's only
  // holder, and the sweep would drop it before the caller got it.
  if (--storesUntilSweep_ <= 0) ForgetUnheld();
  return *materlas_.GetOrAdd(image).Add(key, std::move(material));
}

// Every blend colour and every short-lived image adds a material, so the cache would otherwise grow for ever.
void MaterialManager::ForgetUnheld() {
  for (const Image* image : materlas_.Keys()) {
    Materials& materials = materlas_[image];
    for (const MaterialKey& key : materials.Keys()) {
      Ref<Material>& material = materials[key];
      // Letting go of the table's reference shows whether anyone else has one. If so, the weak
      // reference gives the material back; if not, it is gone and its key goes too.
      const WeakRef<Material> watched = material;
      material = nullptr;
      material = watched.Lock();
      if (!material) materials.Remove(key);
    }
    // The image may have died with its last material, so its address is only a key here and must
    // not be followed.
    if (materials.IsEmpty()) materlas_.Remove(image);
  }
  // Waiting for as many stores as there are survivors keeps the cost per store steady: 1000 left
  // means 1000 stores until the next sweep, 10 left means 256.
  storesUntilSweep_ = std::max(kLeastSweepInterval, Count());
}

void MaterialManager::RemoveInvalidMaterials() {
  for (const Image* image : materlas_.Keys()) {
    Materials& materials = materlas_[image];
    if (image && image->IsDisposed()) {
      // Others may still hold these, and the mark shows them through IsBroken that the material is
      // finished.
      for (const Ref<Material>& material : materials.Values()) material->Dispose();
      materials.Clear();
    }
    for (const MaterialKey& key : materials.Keys()) {
      Material& material = *materials[key];
      // The count goes up before the test, so a coloured material stays at its 50th unused check
      // and goes at its 51st.
      if (++material.NotAccessFrame <= (material.UntiColor ? kColorlessLife : kColoredLife)) continue;
      material.Dispose();
      materials.Remove(key);
      // The materials after this one are not aged in this call.
      break;
    }
    if (materials.IsEmpty()) materlas_.Remove(image);
  }
}

void MaterialManager::Clear() {
  for (const auto& [image, materials] : materlas_) {
    for (const auto& [key, material] : materials) material->Dispose();
  }
  materlas_.Clear();
}

int MaterialManager::Count() const {
  int count = 0;
  for (const auto& [image, materials] : materlas_) count += materials.Count();
  return count;
}

}  // namespace velmo
