#pragma once

#include "framework/graphics/Graphics.h"
#include "framework/graphics/MeshManager.h"
#include "park/util/Merrow.h"
#include "park/world/Brightness.h"

namespace merrow {

// Tints what is drawn until the scope ends, or draws it in grey.
class [[nodiscard]] ScopedTint {
 public:
  ScopedTint(Graphics& g, bool grayscale, Brightness brightness = Brightness::Normal) : g_(g) {
    if (grayscale) {
      g.PushBlendMode(Graphics::BLEND_GRAYSCALE, 0);
    } else {
      g.PushBlendMode(Graphics::BLEND_LIGHT, BrightnessExtension::GetColor(brightness));
    }
  }
  ScopedTint(const ScopedTint&) = delete;
  ScopedTint& operator=(const ScopedTint&) = delete;
  ~ScopedTint() { g_.PopBlendMode(); }

 private:
  Graphics& g_;
};

// Lays what is drawn until the scope ends a hair in front of the depths that it sets, as night pictures over the day
// pictures that they light. A picture drawn after another at one depth lies in front of it only while no depth is set
// between the two; the towers' steps and the wheel's layers set each piece's depth again, and at one depth the batch,
// which draws the newest material first, would let the day's page cover the night's. A hair, a twentieth of a depth, is
// less than anything else on the map stands apart.
class [[nodiscard]] ScopedLightsInFront {
 public:
  static constexpr float kHair = 0.05f;

  explicit ScopedLightsInFront(Graphics& g) : g_(g) {
    const float depth = g.GetDepth();
    g.PushDepthOffset(kHair);
    g.SetDepth(depth);
  }
  ScopedLightsInFront(const ScopedLightsInFront&) = delete;
  ScopedLightsInFront& operator=(const ScopedLightsInFront&) = delete;
  ~ScopedLightsInFront() {
    g_.PopDepthOffset();
    g_.SetDepth(g_.GetDepth());
  }

 private:
  Graphics& g_;
};

// Draws above the whole map, whatever the depth, until the scope ends. The signs of the works stand over the rest of
// what is drawn above the map, so that the guests' balloons and the money of a sale never cover their words.
class [[nodiscard]] ScopedTopLayer {
 public:
  static constexpr int kOverTheMap = 1, kSigns = 2;

  explicit ScopedTopLayer(Graphics& g, int layer = kOverTheMap) : meshes_(g.GetMeshManager()) {
    meshes_.SetDepthLayer(layer);
  }
  ScopedTopLayer(const ScopedTopLayer&) = delete;
  ScopedTopLayer& operator=(const ScopedTopLayer&) = delete;
  ~ScopedTopLayer() { meshes_.SetDepthLayer(0); }

 private:
  MeshManager& meshes_;
};

class [[nodiscard]] ScopedFontSize {
 public:
  ScopedFontSize(Graphics& g, int size) : g_(g) { g.PushFont(size); }
  ScopedFontSize(const ScopedFontSize&) = delete;
  ScopedFontSize& operator=(const ScopedFontSize&) = delete;
  ~ScopedFontSize() { g_.PopFont(); }

 private:
  Graphics& g_;
};

}  // namespace merrow
