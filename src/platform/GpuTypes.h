#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace velmo {

class GpuTexture;

// z of the far plane. Values outside 0..kGpuDepthRange are clamped, not cut away.
inline constexpr float kGpuDepthRange = 1500000;

struct GpuColor {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  bool operator==(const GpuColor&) const = default;
};

inline constexpr GpuColor kGpuWhite{255, 255, 255, 255};

// In pixels; (x, y) is the bottom-left corner.
struct GpuRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool operator==(const GpuRect&) const = default;

  bool IsEmpty() const { return width <= 0 || height <= 0; }
  // Where the two overlap; empty where they do not.
  GpuRect Intersection(const GpuRect& other) const {
    const int left = std::max(x, other.x);
    const int bottom = std::max(y, other.y);
    return {left, bottom, std::min(x + width, other.x + other.width) - left,
            std::min(y + height, other.y + other.height) - bottom};
  }
  // The least rectangle that holds both; an empty one adds nothing.
  GpuRect Union(const GpuRect& other) const {
    if (IsEmpty() || other.IsEmpty()) return IsEmpty() ? other : *this;
    const int left = std::min(x, other.x);
    const int bottom = std::min(y, other.y);
    return {left, bottom, std::max(x + width, other.x + other.width) - left,
            std::max(y + height, other.y + other.height) - bottom};
  }
};

struct GpuVertex {
  float x = 0;
  float y = 0;
  float z = 0;
  float u = 0;
  float v = 0;
  GpuColor color = kGpuWhite;
};

// Column-major, for column vectors: the translation is elements 12 to 14.
using GpuMatrix = std::array<float, 16>;
inline constexpr GpuMatrix kGpuIdentity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

enum class GpuTextureKind : uint8_t { Picture, Target, ColorTarget };

// How a picture's texels are kept on the GPU; they are written and read back at eight bits a channel whatever the
// format. Rgb5A1 takes half the memory of Rgba8: five bits a colour channel, so a colour drawn from it moves by at
// most 4 levels of 255, and one bit of alpha, so it suits only pictures whose pixels are all fully clear or fully
// opaque. Targets are always Rgba8.
enum class GpuTexelFormat : uint8_t { Rgba8, Rgb5A1 };
constexpr int GpuTexelBytes(GpuTexelFormat format) { return format == GpuTexelFormat::Rgb5A1 ? 2 : 4; }

// A picture may be kept instead as indices into a palette of its own colours at eight bits a channel
// (Gpu::CreateIndexedTexture): a byte a texel for a palette of up to kGpuOneBytePaletteColors, two for one of up to
// kGpuMostPaletteColors.
inline constexpr int kGpuOneBytePaletteColors = 256;
inline constexpr int kGpuMostPaletteColors = 1 << 16;
constexpr int GpuIndexBytes(int paletteColors) { return paletteColors > kGpuOneBytePaletteColors ? 2 : 1; }
enum class GpuFilter : uint8_t { Nearest, Linear };
enum class GpuWrap : uint8_t { Clamp, Repeat };

// Where a pixel's colour comes from.
enum class GpuShading : uint8_t {
  Color,            // the vertex colour
  Texture,          // the texture alone
  TextureColor,     // texture x vertex colour
  TextureMixColor,  // the texture moved towards the mix colour, x vertex colour
  FourTap,          // the mean of four samples
};

// Which pixels are kept.
enum class GpuAlphaTest : uint8_t {
  None,
  Visible,   // alpha >= 0.01
  Solid,     // alpha > 0.99
  NotSolid,  // alpha <= 0.99
};

enum class GpuFactor : uint8_t { Zero, One, SrcAlpha, OneMinusSrcAlpha };

struct GpuBlend {
  bool enabled = false;
  GpuFactor srcColor = GpuFactor::One;
  GpuFactor dstColor = GpuFactor::Zero;
  GpuFactor srcAlpha = GpuFactor::One;
  GpuFactor dstAlpha = GpuFactor::Zero;
  bool reverseSubtract = false;  // Destination term minus source term.

  bool operator==(const GpuBlend&) const = default;
};

inline constexpr GpuBlend kGpuAlphaBlend{true, GpuFactor::SrcAlpha, GpuFactor::OneMinusSrcAlpha, GpuFactor::One,
                                         GpuFactor::OneMinusSrcAlpha};

enum class GpuStencilWrite : uint8_t { None, Zero, One };

struct GpuPipeline {
  GpuShading shading = GpuShading::Color;
  GpuAlphaTest alphaTest = GpuAlphaTest::None;
  GpuBlend blend;
  bool colorWrite = true;
  bool depthTest = false;  // Less or equal passes.
  bool depthWrite = false;
  GpuStencilWrite stencilWrite = GpuStencilWrite::None;
  bool clipped = false;  // Draws only inside the target's GpuClip.

  bool operator==(const GpuPipeline&) const = default;
};

struct GpuDrawState {
  GpuPipeline pipeline;
  GpuTexture* texture = nullptr;  // Null samples as opaque white.
  GpuColor mix;                   // For TextureMixColor; its alpha is the weight.

  bool operator==(const GpuDrawState&) const = default;
};

// The part of a target that clipped pipelines draw in.
struct GpuClip {
  enum class Kind : uint8_t { Everywhere, Scissor, Stencil };  // Stencil: wherever the stencil is not 0.

  Kind kind = Kind::Everywhere;
  GpuRect scissor;

  static GpuClip Scissor(const GpuRect& rect) { return {Kind::Scissor, rect}; }
  static GpuClip Stencil() { return {Kind::Stencil, {}}; }
  bool operator==(const GpuClip&) const = default;
};

struct GpuStats {
  int64_t drawCalls = 0;
  int64_t triangles = 0;
  int64_t clears = 0;
  int64_t meshUploads = 0;
  int64_t textureUploads = 0;
};

// The GLSL ES 3.00 program behind a pipeline; `indexed` samples a texture of indices and looks each up in its palette.
std::string GpuVertexSource();
std::string GpuFragmentSource(GpuShading shading, GpuAlphaTest alphaTest, bool indexed = false);

}  // namespace velmo
