/*
 * Gives the program a Gpu that calls no graphics driver: textures carry a size and a kind but no
 * texels, meshes are plain base objects, and writes, wipes, submits and reads do nothing.
 */
#include "platform/Gpu.h"

namespace velmo {
namespace {

class NullTexture final : public GpuTexture {
 public:
  NullTexture(int width, int height, GpuTextureKind kind) : GpuTexture(width, height, kind) {}
};

// Checking, batching and counting are all the base class's, so this device has nothing left to do.
class NullGpu final : public Gpu {
 public:
  // With no driver to ask, the limit is a fixed number.
  int MaxTextureSize() const override { return 8192; }

 private:
  std::shared_ptr<GpuTexture> MakeTexture(int width, int height, GpuTextureKind kind, GpuTexelFormat,
                                          std::span<const GpuColor>, bool) override {
    return std::make_shared<NullTexture>(width, height, kind);
  }
  std::shared_ptr<GpuTexture> MakeIndexedTexture(int width, int height, std::span<const GpuColor>) override {
    // The caller passes no kind, so it is set to Picture, as the OpenGL device does; the palette
    // is dropped.
    return std::make_shared<NullTexture>(width, height, GpuTextureKind::Picture);
  }
  std::unique_ptr<GpuMesh> MakeMesh() override { return std::make_unique<GpuMesh>(); }

  void WriteTexture(GpuTexture&, const GpuRect&, std::span<const GpuColor>) override {}
  void WriteIndices(GpuTexture&, const GpuRect&, std::span<const uint8_t>) override {}
  void WriteMesh(GpuMesh&, std::span<const GpuVertex>, std::span<const uint32_t>) override {}
  void BindTarget() override {}
  void WipeColor(GpuColor) override {}
  void WipeDepth(const GpuRect&) override {}
  void WipeStencil() override {}
  // Puts nothing into the span, which keeps whatever it held before the call.
  void Read(const GpuRect&, std::span<GpuColor>) override {}
  void Submit(const Pass&, std::span<const GpuVertex>, std::span<const uint32_t>) override {}
  void Submit(const Pass&, const GpuMesh&, const GpuMatrix&) override {}
  void CollectReleased() override {}
  void PaceFrames() override {}
};

}  // namespace

// Needs no graphics context, and nothing in the device's own construction throws on purpose.
std::unique_ptr<Gpu> Gpu::CreateNull() { return std::make_unique<NullGpu>(); }

}  // namespace velmo
