#include "platform/Gpu.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <stdexcept>
#include <utility>

namespace velmo {
namespace {

constexpr size_t kMaxBatchVertices = 1 << 16;
constexpr uint32_t kQuadIndices[] = {0, 1, 2, 0, 2, 3};
// Depths nearer than an opaque fill by less than this, a dozen steps of a 24-bit depth buffer, are taken as reaching
// it, so that no rounding of the two can tell them apart.
constexpr float kDepthMargin = 1.0f;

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

float DepthOf(const GpuVertex& vertex) { return std::clamp(vertex.z, 0.0f, kGpuDepthRange); }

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
  // The window's depth is undefined after the swap, so only a target's fill is written.
  if (fillDepth_ && target_) WriteFillDepth();
  fillDepth_.reset();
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

std::shared_ptr<GpuTexture> Gpu::CreateIndexedTexture(int width, int height, std::span<const GpuColor> palette) {
  RequireSize(width, height);
  if (palette.empty() || palette.size() > kGpuMostPaletteColors) {
    throw std::invalid_argument("A palette cannot hold " + std::to_string(palette.size()) + " colours");
  }
  // A palette of more than a row fills its last one with its last colour, which no index names.
  const size_t rows = (palette.size() + kGpuOneBytePaletteColors - 1) / kGpuOneBytePaletteColors;
  std::vector<GpuColor> laidOut(palette.begin(), palette.end());
  if (rows > 1) laidOut.resize(rows * kGpuOneBytePaletteColors, palette.back());
  CollectReleased();
  std::shared_ptr<GpuTexture> texture = MakeIndexedTexture(width, height, laidOut);
  texture->owner_ = id_;
  texture->format_ = GpuTexelFormat::Rgba8;
  texture->paletteColors_ = static_cast<int>(palette.size());
  return texture;
}

void Gpu::UpdateIndices(GpuTexture& texture, const GpuRect& area, std::span<const uint8_t> indices) {
  if (!texture.IsIndexed()) throw std::invalid_argument("Only an indexed texture is written as indices");
  if (area.IsEmpty() || !Owns(texture)) return;
  const size_t bytes = static_cast<size_t>(texture.IndexBytes());
  RequireInside(texture, area, indices.size(), Area(area) * bytes);
  indices = indices.first(Area(area) * bytes);
  // A fetch past the palette's end would read what no colour is.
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
  if (fillDepth_) WriteFillDepth();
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
  // A fill left the whole target dirty, so this wipes its depth too.
  fillDepth_.reset();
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
  if (fillDepth_ && ReachesFillDepth()) WriteFillDepth();
  if (IsOpaqueFill()) return DrawOpaqueFill();
  if (batchPass_.state.pipeline.depthWrite) {
    DepthDirty() = DepthDirty().Union(Bounds(batchVertices_, WholeTarget()).Intersection(DrawnPart()));
  }
  CountDraw(batchPass_, batchIndices_.size());
  Submit(batchPass_, batchVertices_, batchIndices_);
  batchVertices_.clear();
  batchIndices_.clear();
  batchTexture_ = nullptr;
}

bool Gpu::ClipHoldsTarget(const GpuClip& clip) const {
  return clip.kind == GpuClip::Kind::Everywhere ||
         (clip.kind == GpuClip::Kind::Scissor && clip.scissor.Intersection(WholeTarget()) == WholeTarget());
}

bool Gpu::IsOpaqueFill() const {
  const GpuPipeline& pipeline = batchPass_.state.pipeline;
  if (batchPass_.lines || batchVertices_.size() != 4 || !std::ranges::equal(batchIndices_, kQuadIndices)) return false;
  const bool blendsAsOpaque = !pipeline.blend.enabled || pipeline.blend == kGpuAlphaBlend;
  const bool keepsAnyOpaque = pipeline.alphaTest != GpuAlphaTest::NotSolid;
  if (pipeline.shading != GpuShading::Color || !blendsAsOpaque || !keepsAnyOpaque || !pipeline.colorWrite ||
      pipeline.stencilWrite != GpuStencilWrite::None || !ClipHoldsTarget(batchPass_.clip) ||
      DrawnPart() != WholeTarget()) {
    return false;
  }
  const GpuVertex& first = batchVertices_[0];
  const bool oneOpaqueColour =
      first.color.a == 255 &&
      std::ranges::all_of(batchVertices_, [&](const GpuVertex& vertex) { return vertex.color == first.color; });
  // Depth that has been written could hide a part of it; a fill that writes depth must write one depth.
  const bool touchesDepth = pipeline.depthTest || pipeline.depthWrite;
  const bool flat = std::ranges::all_of(batchVertices_, [&](const GpuVertex& vertex) { return vertex.z == first.z; });
  const bool depthIsClear = (target_ ? target_->depthDirty_ : windowDepthDirty_).IsEmpty();
  if (!oneOpaqueColour || (touchesDepth && !depthIsClear) || (pipeline.depthWrite && !flat)) return false;

  // The corners in turn around a rectangle that holds the target, so that its two triangles cover every pixel.
  const auto [left, right] = std::ranges::minmax(batchVertices_ | std::views::transform(&GpuVertex::x));
  const auto [bottom, top] = std::ranges::minmax(batchVertices_ | std::views::transform(&GpuVertex::y));
  const auto isCorner = [&](const GpuVertex& v) {
    return (v.x == left || v.x == right) && (v.y == bottom || v.y == top);
  };
  const auto opposite = [](const GpuVertex& a, const GpuVertex& b) { return a.x != b.x && a.y != b.y; };
  const GpuVertex* v = batchVertices_.data();
  return std::ranges::all_of(batchVertices_, isCorner) && opposite(v[0], v[2]) && opposite(v[1], v[3]) && left <= 0 &&
         bottom <= 0 && right >= static_cast<float>(TargetWidth()) && top >= static_cast<float>(TargetHeight());
}

void Gpu::DrawOpaqueFill() {
  const GpuColor color = batchVertices_[0].color;
  if (batchPass_.state.pipeline.depthWrite) {
    fillDepth_ = FillDepth{batchPass_, {batchVertices_[0], batchVertices_[1], batchVertices_[2], batchVertices_[3]}};
    DepthDirty() = WholeTarget();
  }
  batchVertices_.clear();
  batchIndices_.clear();
  batchTexture_ = nullptr;
  WipeColor(color);
  ++stats_.clears;
}

bool Gpu::ReachesFillDepth() const {
  const GpuPipeline& pipeline = batchPass_.state.pipeline;
  if (!pipeline.depthTest && !pipeline.depthWrite) return false;
  const float fill = DepthOf(fillDepth_->corners[0]);
  return std::ranges::any_of(batchVertices_,
                             [&](const GpuVertex& vertex) { return DepthOf(vertex) > fill - kDepthMargin; });
}

void Gpu::WriteFillDepth() {
  const FillDepth fill = *std::exchange(fillDepth_, std::nullopt);
  Pass pass = fill.pass;
  // Only where the depth is still as far as the fill's or farther, which is wherever nothing was drawn since.
  pass.state = {.pipeline = {.colorWrite = false, .depthTest = true, .depthWrite = true}};
  CountDraw(pass, std::size(kQuadIndices));
  Submit(pass, fill.corners, kQuadIndices);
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
  // A mesh's depths are on the GPU, so the fill's is written before any that could tell.
  if (fillDepth_ && (state.pipeline.depthTest || state.pipeline.depthWrite)) WriteFillDepth();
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
