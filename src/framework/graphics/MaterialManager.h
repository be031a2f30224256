#pragma once

#include <span>

#include "framework/base/Dictionary.h"
#include "framework/base/List.h"
#include "framework/graphics/Material.h"
#include "framework/graphics/ShaderBuilder.h"

namespace velmo {

class Graphics;

// What tells one image's materials apart. Those built for a draw use the numbers, so a lookup builds no text.
struct MaterialKey {
  int nameId = 0;
  int blendColor = 0;
  int queue = 0;
  String text;

  bool operator==(const MaterialKey&) const = default;
};

}  // namespace velmo

template <>
struct std::hash<velmo::MaterialKey> {
  size_t operator()(const velmo::MaterialKey& key) const {
    if (!key.text.IsNull()) return std::hash<velmo::String>()(key.text);
    return (static_cast<size_t>(key.nameId) * 31 + static_cast<size_t>(key.queue)) * 1000003 +
           static_cast<uint32_t>(key.blendColor);
  }
};

namespace velmo {

// Hands out one material for each image and way of drawing it. A null image stands for figures.
//
// A result is good until the next lookup. Hold a Ref to keep it longer: once there are many materials, those that
// nobody holds are forgotten.
class MaterialManager {
 public:
  struct Property {
    String name;
    Material::Value value;
  };

  static MaterialManager& GetInstance();

  // For a draw in the context's present state. `colors` are its vertex colours, if known; with `clipRegion` it writes
  // the stencil.
  Material& GetMaterial(const Graphics& g, Image* image, std::span<const Color> colors, float alpha, bool clipRegion,
                        int opaTransOrder, bool clearDepth = false, bool clearColor = false, bool clearStencil = false);
  // The same, with the alpha taken from the colours.
  Material& GetMaterial(const Graphics& g, Image* image, std::span<const Color> colors, bool clipRegion);
  // For a clear.
  Material& GetMaterial(const Graphics& g, bool clearDepth, bool clearColor, bool clearStencil);
  // A given shader with these property values.
  Material& GetMaterial(const Ref<Shader>& shader, Image* image, const List<Property>& args);
  // A given material on another image.
  Material& GetMaterial(Material& material, Image* image);

  // Ages the materials, and drops those of disposed images and one long unused material of each other image.
  void RemoveInvalidMaterials();
  void Clear();
  int Count() const;

 private:
  using Materials = Dictionary<MaterialKey, Ref<Material>>;

  static constexpr int kLeastSweepInterval = 256;

  Material* Find(const Image* image, const MaterialKey& key);
  Material& Store(const Image* image, const MaterialKey& key, Ref<Material> material);
  Ref<Material> BuildMaterial(const Graphics& g, Image* image) const;
  void ForgetUnheld();

  Dictionary<const Image*, Materials> materlas_;  // Each material keeps its image, and so its key, alive.
  ShaderBuilder builder_;
  int storesUntilSweep_ = kLeastSweepInterval;
};

}  // namespace velmo
