#include "framework/graphics/Blur.h"

#include <algorithm>
#include <cmath>

#include "framework/graphics/Texture.h"
#include "platform/Gpu.h"

namespace velmo {
namespace {

constexpr int kShrink = 4;
constexpr float kShrinkTapOffset = 1;
constexpr float kFirstTapOffset = 0.1f;

}  // namespace

void Blur::Apply(Texture& target) const {
  Gpu& gpu = Gpu::Current();
  const auto shrunkCopy = [&](GpuTexture& source, float tapOffset) {
    auto copy = gpu.CreateTarget(std::max(target.Width() / kShrink, 1), std::max(target.Height() / kShrink, 1), false);
    gpu.Blit(source, copy, tapOffset);
    return copy;
  };
  std::shared_ptr<GpuTexture> blurred = shrunkCopy(*target.Handle(), kShrinkTapOffset);
  for (int i = 0; i < iterations; ++i) blurred = shrunkCopy(*blurred, kFirstTapOffset + i * blurSpread);
  gpu.Blit(*blurred, target.Handle());
}

int Blur::Reach() const {
  // Back up, a pixel reads two shrunk ones. Each further copy reads one shrunk pixel beyond its taps, on either side,
  // and the first reads a whole block and the one pixel beyond its taps.
  float shrunkPixels = 2;
  for (int i = 0; i < iterations; ++i) shrunkPixels += std::ceil(kFirstTapOffset + i * blurSpread) + 1;
  return static_cast<int>(kShrink * (shrunkPixels + 1) + std::ceil(kShrinkTapOffset) + 1);
}

}  // namespace velmo
