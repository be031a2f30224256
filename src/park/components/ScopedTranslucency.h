#pragma once

#include "framework/graphics/Graphics.h"
#include "park/util/Merrow.h"

namespace merrow {

// Fades what is drawn until the scope ends. At full alpha it changes nothing, which keeps the batches whole.
class [[nodiscard]] ScopedTranslucency {
 public:
  ScopedTranslucency(Graphics& g, int alpha) : g_(alpha < kOpaque ? &g : nullptr) {
    if (g_) g_->PushRenderMode(Graphics::OP_ADD, alpha, kOpaque - alpha);
  }
  ScopedTranslucency(const ScopedTranslucency&) = delete;
  ScopedTranslucency& operator=(const ScopedTranslucency&) = delete;
  ~ScopedTranslucency() {
    if (g_) g_->PopRenderMode();
  }

 private:
  static constexpr int kOpaque = 255;

  Graphics* g_;
};

// How far in front of its entity a label or an amount is drawn.
inline constexpr float kOverlayDepth = 100;

}  // namespace merrow
