#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/GpuTypes.h"

namespace velmo {

// A picture on the GPU. It may be released on any thread, and may outlive the Gpu that made it.
class GpuTexture : public std::enable_shared_from_this<GpuTexture> {
 public:
  virtual ~GpuTexture() = default;

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool IsTarget() const { return kind_ != GpuTextureKind::Picture; }
  bool HasDepthStencil() const { return kind_ == GpuTextureKind::Target; }
  // Rgba8 for an indexed texture, whose palette holds its colours whole.
  GpuTexelFormat Format() const { return format_; }
  // Whether the texels are indices into a palette (Gpu::CreateIndexedTexture), and how many colours that holds.
  bool IsIndexed() const { return paletteColors_ > 0; }
  int PaletteColors() const { return paletteColors_; }
  // Of an index; 0 for a texture that is not indexed.
  int IndexBytes() const { return IsIndexed() ? GpuIndexBytes(paletteColors_) : 0; }

  // Nearest and Clamp at first. A change holds for the draws that follow it. An indexed texture is sampled at the
  // nearest texel whatever its filter.
  GpuFilter Filter() const { return filter_; }
  void SetFilter(GpuFilter filter) { filter_ = filter; }
  GpuWrap Wrap() const { return wrap_; }
  void SetWrap(GpuWrap wrap) { wrap_ = wrap; }

 protected:
  GpuTexture(int width, int height, GpuTextureKind kind) : width_(width), height_(height), kind_(kind) {}

 private:
  friend class Gpu;

  int width_;
  int height_;
  GpuTextureKind kind_;
  GpuTexelFormat format_ = GpuTexelFormat::Rgba8;
  int paletteColors_ = 0;
  GpuFilter filter_ = GpuFilter::Nearest;
  GpuWrap wrap_ = GpuWrap::Clamp;
  uint64_t owner_ = 0;
  GpuClip clip_;
  std::optional<GpuRect> drawArea_;
  GpuRect depthDirty_;
};

// Triangles kept on the GPU between frames. Released like a texture.
class GpuMesh {
 public:
  virtual ~GpuMesh() = default;

  int IndexCount() const { return indexCount_; }

 private:
  friend class Gpu;

  uint64_t owner_ = 0;
  int indexCount_ = 0;
};

// The graphics device. It belongs to the main thread.
//
// Positions are pixels of the current target with y upwards, and z runs from 0 (front) to kGpuDepthRange (back).
// Pixel rows, rectangles and texture coordinates start at the bottom left. Alpha is straight.
//
// Consecutive streamed draws with the same state are sent as one draw call; everything still takes effect in the
// order in which it was asked for.
class Gpu {
 public:
  virtual ~Gpu();

  // The installed device, or a null one until Install is called.
  static Gpu& Current();
  // Null goes back to the null device. An OpenGL device must be replaced before its context is destroyed.
  static void Install(std::unique_ptr<Gpu> gpu);

  // A device that draws nothing, reads back transparent black and counts as the real one does.
  static std::unique_ptr<Gpu> CreateNull();
  // Draws through the OpenGL ES 3.0 context that is current on this thread, whose window needs 24 depth bits and a
  // stencil. Throws std::runtime_error when the context is not usable.
  static std::unique_ptr<Gpu> CreateOpenGl();

  virtual int MaxTextureSize() const = 0;
  // Of the window and of every target.
  static constexpr int kDepthBits = 24;

  // --- Frames

  // Makes the window, of this size in pixels, the target and resets its depth and clip. Its colour is left alone.
  // Waits first while the device is more than a couple of frames behind.
  void BeginFrame(int width, int height);
  // Sends what is still pending. Call it before the window's buffers are swapped.
  void EndFrame();

  // --- Textures

  // `pixels` holds width x height values, or nothing for transparent black. Throws for a size that cannot be made.
  std::shared_ptr<GpuTexture> CreateTexture(int width, int height, std::span<const GpuColor> pixels = {},
                                            GpuTexelFormat format = GpuTexelFormat::Rgba8);
  // A picture whose pixels are undefined until UpdateTexture writes them: for one that is uploaded a part at a time.
  std::shared_ptr<GpuTexture> CreateUnfilledTexture(int width, int height,
                                                    GpuTexelFormat format = GpuTexelFormat::Rgba8);
  // A texture that can be drawn into, transparent black at first. Its contents last until they are drawn over.
  std::shared_ptr<GpuTexture> CreateTarget(int width, int height, bool depthStencil = true);
  // Not for an indexed texture.
  void UpdateTexture(GpuTexture& texture, const GpuRect& area, std::span<const GpuColor> pixels);
  // A picture whose texels are indices into `palette`, of 1 to kGpuMostPaletteColors colours kept at eight bits a
  // channel: a byte a texel for up to kGpuOneBytePaletteColors of them, two above. Sampled at the nearest texel, it
  // draws the palette's colours as they are given, as an Rgba8 texture of them would. Its texels are undefined until
  // UpdateIndices writes them.
  std::shared_ptr<GpuTexture> CreateIndexedTexture(int width, int height, std::span<const GpuColor> palette);
  // IndexBytes() bytes a texel, the low byte first; an index beyond the palette throws.
  void UpdateIndices(GpuTexture& texture, const GpuRect& area, std::span<const uint8_t> indices);
  // False for a resource of a device that has since been replaced. Draws that use such a resource are dropped.
  bool Owns(const GpuTexture& texture) const { return texture.owner_ == id_; }
  bool Owns(const GpuMesh& mesh) const { return mesh.owner_ == id_; }

  // --- The current target

  // Null is the window.
  void SetTarget(std::shared_ptr<GpuTexture> target);
  const std::shared_ptr<GpuTexture>& Target() const { return target_; }
  int TargetWidth() const { return target_ ? target_->Width() : windowWidth_; }
  int TargetHeight() const { return target_ ? target_->Height() : windowHeight_; }

  // Clears cover the whole target, whatever its clip.
  void ClearColor(GpuColor color);
  void ClearDepth();
  void ClearStencil();

  // Says where the pipelines marked `clipped` may draw. Each target remembers its own.
  void SetClip(const GpuClip& clip) { (target_ ? target_->clip_ : windowClip_) = clip; }
  const GpuClip& Clip() const { return target_ ? target_->clip_ : windowClip_; }
  // Keeps every draw into the current target inside `area`, whatever its pipeline: for a target of which only a part
  // is shown. Nothing limits them at first, and clears and blits cover the whole target. Each target remembers its own.
  void SetDrawArea(const std::optional<GpuRect>& area);
  const std::optional<GpuRect>& DrawArea() const { return target_ ? target_->drawArea_ : windowDrawArea_; }

  // Pixels of the area that lie outside the target read as transparent black.
  std::vector<GpuColor> ReadPixels(const GpuRect& area);

  // --- Drawing

  void DrawTriangles(const GpuDrawState& state, std::span<const GpuVertex> vertices, std::span<const uint32_t> indices);
  void DrawQuad(const GpuDrawState& state, const std::array<GpuVertex, 4>& corners);
  // One-pixel lines, two vertices each.
  void DrawLines(const GpuDrawState& state, std::span<const GpuVertex> vertices);

  std::unique_ptr<GpuMesh> CreateMesh();
  void UpdateMesh(GpuMesh& mesh, std::span<const GpuVertex> vertices, std::span<const uint32_t> indices);
  void DrawMesh(const GpuDrawState& state, const GpuMesh& mesh, const GpuMatrix& matrix);

  // Replaces all of `target` by `source`, stretched and filtered. Each pixel is the mean of four taps, `tapOffset`
  // source pixels away along both diagonals: 0 copies, more blurs. The current target stays current.
  void Blit(GpuTexture& source, const std::shared_ptr<GpuTexture>& target, float tapOffset = 0);

  // Totals since the device was made or they were reset, pending draws included.
  GpuStats Stats();
  void ResetStats();

 protected:
  // One draw call's state, with everything that the device settles for it.
  struct Pass {
    GpuDrawState state;
    GpuFilter filter = GpuFilter::Nearest;
    GpuWrap wrap = GpuWrap::Clamp;
    GpuClip clip;
    std::optional<GpuRect> drawArea;  // Draws only inside it, clipped or not.
    float tapOffset = 0;
    bool lines = false;

    bool operator==(const Pass&) const = default;
  };

  Gpu();

  // What a device implements. Arguments are checked, and resources are the device's own.
  // A picture with no pixels given is transparent black, unless `unfilled`. A target's format is Rgba8.
  virtual std::shared_ptr<GpuTexture> MakeTexture(int width, int height, GpuTextureKind kind, GpuTexelFormat format,
                                                  std::span<const GpuColor> pixels, bool unfilled) = 0;
  virtual void WriteTexture(GpuTexture& texture, const GpuRect& area, std::span<const GpuColor> pixels) = 0;
  // A picture of indices, undefined until written. The palette comes in whole rows of kGpuOneBytePaletteColors, or
  // as a single shorter one.
  virtual std::shared_ptr<GpuTexture> MakeIndexedTexture(int width, int height, std::span<const GpuColor> palette) = 0;
  virtual void WriteIndices(GpuTexture& texture, const GpuRect& area, std::span<const uint8_t> indices) = 0;
  virtual std::unique_ptr<GpuMesh> MakeMesh() = 0;
  virtual void WriteMesh(GpuMesh& mesh, std::span<const GpuVertex> vertices, std::span<const uint32_t> indices) = 0;
  virtual void BindTarget() = 0;
  virtual void WipeColor(GpuColor color) = 0;
  virtual void WipeDepth(const GpuRect& area) = 0;
  virtual void WipeStencil() = 0;
  virtual void Read(const GpuRect& area, std::span<GpuColor> pixels) = 0;
  virtual void Submit(const Pass& pass, std::span<const GpuVertex> vertices, std::span<const uint32_t> indices) = 0;
  virtual void Submit(const Pass& pass, const GpuMesh& mesh, const GpuMatrix& matrix) = 0;
  virtual void CollectReleased() = 0;
  // Marks where a frame ends and holds the caller while the device is too many frames behind.
  virtual void PaceFrames() = 0;

 private:
  std::shared_ptr<GpuTexture> NewTexture(int width, int height, GpuTextureKind kind, GpuTexelFormat format,
                                         std::span<const GpuColor> pixels, bool unfilled = false);
  void RequireSize(int width, int height) const;
  void RequireInside(const GpuTexture& texture, const GpuRect& area, size_t given, size_t wanted) const;
  Pass PassFor(const GpuDrawState& state) const;
  bool CanSample(const GpuTexture* texture) const;
  bool JoinBatch(const Pass& pass);
  void AppendQuad(const std::array<GpuVertex, 4>& corners);
  void Flush();
  // A batch of one opaque quad of one colour over the whole target, which no depth hides, is the same as a clear of
  // its colour, which costs the software renderer next to nothing where the quad costs it a pass over every pixel.
  bool IsOpaqueFill() const;
  bool ClipHoldsTarget(const GpuClip& clip) const;
  void DrawOpaqueFill();
  // Whether the pending draws could tell the fill's depth from a clear one: those that test or write depth as far
  // back as the fill or behind it. Nearer ones pass and write as they would have over the fill.
  bool ReachesFillDepth() const;
  // Writes the fill's depth where nothing nearer has been written since: what it would have left.
  void WriteFillDepth();
  void CountDraw(const Pass& pass, size_t indexCount);
  // The part of the depth buffer that has been written since it was cleared.
  GpuRect& DepthDirty() { return target_ ? target_->depthDirty_ : windowDepthDirty_; }
  GpuRect WholeTarget() const { return {0, 0, TargetWidth(), TargetHeight()}; }
  // What draws can reach.
  GpuRect DrawnPart() const;

  uint64_t id_;
  std::shared_ptr<GpuTexture> target_;
  int windowWidth_ = 0;
  int windowHeight_ = 0;
  GpuClip windowClip_;
  std::optional<GpuRect> windowDrawArea_;
  GpuRect windowDepthDirty_;

  // The depth of an opaque fill drawn as a clear into the current target, not yet written.
  struct FillDepth {
    Pass pass;
    std::array<GpuVertex, 4> corners;
  };
  std::optional<FillDepth> fillDepth_;

  Pass batchPass_;
  std::shared_ptr<GpuTexture> batchTexture_;  // Keeps the pending draws' texture alive.
  std::vector<GpuVertex> batchVertices_;
  std::vector<uint32_t> batchIndices_;
  GpuStats stats_;
};

// Makes a target current for a scope, then goes back to the one before.
class GpuTargetScope {
 public:
  explicit GpuTargetScope(std::shared_ptr<GpuTexture> target);
  ~GpuTargetScope();
  GpuTargetScope(const GpuTargetScope&) = delete;
  GpuTargetScope& operator=(const GpuTargetScope&) = delete;

 private:
  std::shared_ptr<GpuTexture> previous_;
};

}  // namespace velmo
