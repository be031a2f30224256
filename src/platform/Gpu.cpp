#include "platform/Gpu.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace velmo {
namespace {

constexpr size_t kMaxBatchVertices = 1 << 16;

std::unique_ptr<Gpu>& InstalledGpu() {
  // Never destroyed: by then a real device's context is gone.
  static auto& gpu = *new std::unique_ptr<Gpu>(Gpu::CreateNull());
  return gpu;
}

size_t Area(const GpuRect& rect) { return rect.IsEmpty() ? 0 : static_cast<size_t>(rect.width) * rect.height; }

// The pixels of `target` that the vertices can touch.
GpuRect Bounds(std::span<const GpuVertex> vertices, const GpuRect& target) {
  const auto width = static_cast<float>(target.width);
  const auto height = static_cast<float>(target.height);
  float left = width, bottom = height, right = 0, top = 0;
  for (const GpuVertex& vertex : vertices) {
    left = std::min(left, vertex.x);
    right = std::max(right, vertex.x);
    bottom = std::min(bottom, vertex.y);
    top = std::max(top, vertex.y);
  }
  const int x = static_cast<int>(std::max(left, 0.0f));
  const int y = static_cast<int>(std::max(bottom, 0.0f));
  return {x, y, static_cast<int>(std::ceil(std::min(right, width))) - x,
          static_cast<int>(std::ceil(std::min(top, height))) - y};
}

void CheckIndices(std::span<const uint32_t> indices, size_t vertexCount) {
  if (!indices.empty() && std::ranges::max(indices) >= vertexCount) {
    throw std::out_of_range("A triangle names a vertex that does not exist");
  }
}

}  // namespace

Gpu::Gpu() {
  static uint64_t lastId = 0;
  id_ = ++lastId;
}

Gpu::~Gpu() = default;

Gpu& Gpu::Current() { return *InstalledGpu(); }

void Gpu::Install(std::unique_ptr<Gpu> gpu) { InstalledGpu() = gpu ? std::move(gpu) : CreateNull(); }

void Gpu::BeginFrame(int width, int height) {
  Flush();
  PaceFrames();
  CollectReleased();
  windowWidth_ = width;
  windowHeight_ = height;
  windowClip_ = {};
  target_ = nullptr;
  BindTarget();
  windowDepthDirty_ = WholeTarget();  // A swap leaves the depth buffer undefined.
  ClearDepth();
}

void Gpu::EndFrame() { Flush(); }

std::shared_ptr<GpuTexture> Gpu::CreateTexture(int width, int height, std::span<const GpuColor> pixels,
                                               GpuTexelFormat format) {
  return NewTexture(width, height, GpuTextureKind::Picture, format, pixels);
}

std::shared_ptr<GpuTexture> Gpu::CreateUnfilledTexture(int width, int height, GpuTexelFormat format) {
  return NewTexture(width, height, GpuTextureKind::Picture, format, {}, true);
}

std::shared_ptr<GpuTexture> Gpu::CreateTarget(int width, int height, bool depthStencil) {
  return NewTexture(width, height, depthStencil ? GpuTextureKind::Target : GpuTextureKind::ColorTarget,
                    GpuTexelFormat::Rgba8, {});
}

void Gpu::RequireSize(int width, int height) const {
  if (std::min(width, height) < 1 || std::max(width, height) > MaxTextureSize()) {
    throw std::invalid_argument("No texture can be " + std::to_string(width) + " x " + std::to_string(height));
  }
}

std::shared_ptr<GpuTexture> Gpu::NewTexture(int width, int height, GpuTextureKind kind, GpuTexelFormat format,
                                            std::span<const GpuColor> pixels, bool unfilled) {
  RequireSize(width, height);
  if (!pixels.empty() && pixels.size() < Area({0, 0, width, height})) {
    throw std::invalid_argument("Too few pixels for the texture");
  }
  CollectReleased();
  std::shared_ptr<GpuTexture> texture = MakeTexture(width, height, kind, format, pixels, unfilled);
  texture->owner_ = id_;
  texture->format_ = format;
  stats_.textureUploads += !pixels.empty();
  return texture;
}

void Gpu::RequireInside(const GpuTexture& texture, const GpuRect& area, size_t given, size_t wanted) const {
  if (area.Intersection({0, 0, texture.Width(), texture.Height()}) != area || given < wanted) {
    throw std::out_of_range("The pixels do not fit the texture");
  }
}

void Gpu::UpdateTexture(GpuTexture& texture, const GpuRect& area, std::span<const GpuColor> pixels) {
  if (texture.IsIndexed()) throw std::invalid_argument("An indexed texture is written as indices");
  if (area.IsEmpty() || !Owns(texture)) return;
  RequireInside(texture, area, pixels.size(), Area(area));
  if (&texture == batchTexture_.get() || &texture == target_.get()) Flush();
  WriteTexture(texture, area, pixels);
  ++stats_.textureUploads;
}

std::shared_ptr<GpuTexture> Gpu::CreateIndexedTexture(int width, int height, std::span<const GpuColor> palette,
                                                      GpuTexelFormat format) {
  RequireSize(width, height);
  if (palette.empty() || palette.size() > kGpuMostPaletteColors) {
    throw std::invalid_argument("A palette cannot hold " + std::to_string(palette.size()) + " colours");
  }
  // A palette of more than a row fills its last one with its last colour, which no index names.
  const size_t rows = (palette.size() + kGpuOneBytePaletteColors - 1) / kGpuOneBytePaletteColors;
  std::vector<GpuColor> laidOut(palette.begin(), palette.end());
  if (rows > 1) laidOut.resize(rows * kGpuOneBytePaletteColors, palette.back());
  CollectReleased();
  std::shared_ptr<GpuTexture> texture = MakeIndexedTexture(width, height, format, laidOut);
  texture->owner_ = id_;
  texture->format_ = format;
  texture->paletteColors_ = static_cast<int>(palette.size());
  return texture;
}

void Gpu::UpdateIndices(GpuTexture& texture, const GpuRect& area, std::span<const uint8_t> indices) {
  if (!texture.IsIndexed()) throw std::invalid_argument("Only an indexed texture is written as indices");
  if (area.IsEmpty() || !Owns(texture)) return;
  const size_t bytes = static_cast<size_t>(texture.IndexBytes());
  RequireInside(texture, area, indices.size(), Area(area) * bytes);
  indices = indices.first(Area(area) * bytes);
  // The sampler would read past the palette's end.
  const auto highest = [&]() -> size_t {
    if (bytes == 1) return std::ranges::max(indices);
    uint16_t most = 0;
    for (size_t at = 0; at < indices.size(); at += 2) {
      most = std::max<uint16_t>(most, static_cast<uint16_t>(indices[at] | indices[at + 1] << 8));
    }
    return most;
  };
  if (highest() >= static_cast<size_t>(texture.PaletteColors())) {
    throw std::out_of_range("An index lies beyond the palette");
  }
  if (&texture == batchTexture_.get()) Flush();
  WriteIndices(texture, area, indices);
  ++stats_.textureUploads;
}

void Gpu::SetTarget(std::shared_ptr<GpuTexture> target) {
  if (target == target_) return;
  if (target && !(target->IsTarget() && Owns(*target))) throw std::invalid_argument("Not a target of this device");
  Flush();
  target_ = std::move(target);
  BindTarget();
}

void Gpu::ClearColor(GpuColor color) {
  Flush();
  WipeColor(color);
  ++stats_.clears;
}

// Small batches come many to a frame, so only what they wrote is cleared.
void Gpu::ClearDepth() {
  if (batchPass_.state.pipeline.depthTest || batchPass_.state.pipeline.depthWrite) Flush();
  const GpuRect dirty = std::exchange(DepthDirty(), {});
  if (dirty.IsEmpty()) return;
  WipeDepth(dirty);
  ++stats_.clears;
}

void Gpu::ClearStencil() {
  Flush();
  WipeStencil();
  ++stats_.clears;
}

std::vector<GpuColor> Gpu::ReadPixels(const GpuRect& area) {
  Flush();
  std::vector<GpuColor> pixels(Area(area));
  const GpuRect inside = area.Intersection(WholeTarget());
  if (inside.IsEmpty()) return pixels;
  std::vector<GpuColor> rows(Area(inside));
  Read(inside, rows);
  for (ptrdiff_t row = 0; row < inside.height; ++row) {
    std::copy_n(rows.begin() + row * inside.width, inside.width,
                pixels.begin() + (inside.y - area.y + row) * area.width + (inside.x - area.x));
  }
  return pixels;
}

Gpu::Pass Gpu::PassFor(const GpuDrawState& state) const {
  Pass pass;
  pass.state = state;
  if (state.texture) {
    pass.filter = state.texture->IsIndexed() ? GpuFilter::Nearest : state.texture->Filter();
    pass.wrap = state.texture->Wrap();
  }
  if (state.pipeline.clipped) pass.clip = Clip();
  pass.drawArea = DrawArea();
  return pass;
}

void Gpu::SetDrawArea(const std::optional<GpuRect>& area) {
  Flush();
  (target_ ? target_->drawArea_ : windowDrawArea_) = area;
}

GpuRect Gpu::DrawnPart() const { return DrawArea() ? DrawArea()->Intersection(WholeTarget()) : WholeTarget(); }

// A target cannot be read while it is drawn into.
bool Gpu::CanSample(const GpuTexture* texture) const {
  return !texture || (Owns(*texture) && texture != target_.get());
}

bool Gpu::JoinBatch(const Pass& pass) {
  if (!batchIndices_.empty() && pass == batchPass_ && batchVertices_.size() < kMaxBatchVertices) return true;
  if (!CanSample(pass.state.texture)) return false;
  Flush();
  batchPass_ = pass;
  if (pass.state.texture) batchTexture_ = pass.state.texture->shared_from_this();
  return true;
}

void Gpu::DrawTriangles(const GpuDrawState& state, std::span<const GpuVertex> vertices,
                        std::span<const uint32_t> indices) {
  indices = indices.first(indices.size() / 3 * 3);
  CheckIndices(indices, vertices.size());
  if (indices.empty() || !JoinBatch(PassFor(state))) return;
  const auto base = static_cast<uint32_t>(batchVertices_.size());
  batchVertices_.insert(batchVertices_.end(), vertices.begin(), vertices.end());
  const auto added = batchIndices_.insert(batchIndices_.end(), indices.begin(), indices.end());
  std::for_each(added, batchIndices_.end(), [base](uint32_t& index) { index += base; });
}

void Gpu::DrawQuad(const GpuDrawState& state, const std::array<GpuVertex, 4>& corners) {
  if (JoinBatch(PassFor(state))) AppendQuad(corners);
}

void Gpu::AppendQuad(const std::array<GpuVertex, 4>& corners) {
  const auto base = static_cast<uint32_t>(batchVertices_.size());
  batchVertices_.insert(batchVertices_.end(), corners.begin(), corners.end());
  batchIndices_.insert(batchIndices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void Gpu::DrawLines(const GpuDrawState& state, std::span<const GpuVertex> vertices) {
  Pass pass = PassFor(state);
  pass.lines = true;
  if (vertices.size() < 2 || !JoinBatch(pass)) return;
  for (const GpuVertex& vertex : vertices.first(vertices.size() / 2 * 2)) {
    batchIndices_.push_back(static_cast<uint32_t>(batchVertices_.size()));
    batchVertices_.push_back(vertex);
  }
}

void Gpu::Flush() {
  if (batchIndices_.empty()) return;
  if (batchPass_.state.pipeline.depthWrite) {
    DepthDirty() = DepthDirty().Union(Bounds(batchVertices_, WholeTarget()).Intersection(DrawnPart()));
  }
  CountDraw(batchPass_, batchIndices_.size());
  Submit(batchPass_, batchVertices_, batchIndices_);
  batchVertices_.clear();
  batchIndices_.clear();
  batchTexture_ = nullptr;
}

void Gpu::CountDraw(const Pass& pass, size_t indexCount) {
  ++stats_.drawCalls;
  if (!pass.lines) stats_.triangles += static_cast<int64_t>(indexCount / 3);
}

std::unique_ptr<GpuMesh> Gpu::CreateMesh() {
  CollectReleased();
  std::unique_ptr<GpuMesh> mesh = MakeMesh();
  mesh->owner_ = id_;
  return mesh;
}

void Gpu::UpdateMesh(GpuMesh& mesh, std::span<const GpuVertex> vertices, std::span<const uint32_t> indices) {
  if (!Owns(mesh)) return;
  CheckIndices(indices, vertices.size());
  WriteMesh(mesh, vertices, indices);
  mesh.indexCount_ = static_cast<int>(indices.size());
  ++stats_.meshUploads;
}

void Gpu::DrawMesh(const GpuDrawState& state, const GpuMesh& mesh, const GpuMatrix& matrix) {
  if (mesh.IndexCount() == 0 || !Owns(mesh) || !CanSample(state.texture)) return;
  Flush();
  if (state.pipeline.depthWrite) DepthDirty() = DepthDirty().Union(DrawnPart());
  const Pass pass = PassFor(state);
  CountDraw(pass, static_cast<size_t>(mesh.IndexCount()));
  Submit(pass, mesh, matrix);
}

void Gpu::Blit(GpuTexture& source, const std::shared_ptr<GpuTexture>& target, float tapOffset) {
  std::shared_ptr<GpuTexture> previous = target_;
  SetTarget(target);
  Pass pass;
  pass.state.pipeline.shading = GpuShading::FourTap;
  pass.state.texture = &source;
  pass.filter = source.IsIndexed() ? GpuFilter::Nearest : GpuFilter::Linear;
  pass.tapOffset = tapOffset;
  if (JoinBatch(pass)) {
    const auto w = static_cast<float>(TargetWidth());
    const auto h = static_cast<float>(TargetHeight());
    AppendQuad({{{0, 0, 0, 0, 0}, {w, 0, 0, 1, 0}, {w, h, 0, 1, 1}, {0, h, 0, 0, 1}}});
  }
  SetTarget(std::move(previous));
}

GpuStats Gpu::Stats() {
  Flush();
  return stats_;
}

void Gpu::ResetStats() {
  Flush();
  stats_ = {};
}

GpuTargetScope::GpuTargetScope(std::shared_ptr<GpuTexture> target) : previous_(Gpu::Current().Target()) {
  Gpu::Current().SetTarget(std::move(target));
}

GpuTargetScope::~GpuTargetScope() {
  Gpu& gpu = Gpu::Current();
  gpu.SetTarget(previous_ && gpu.Owns(*previous_) ? std::move(previous_) : nullptr);
}

}  // namespace velmo
