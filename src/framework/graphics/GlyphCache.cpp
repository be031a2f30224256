#include "framework/graphics/GlyphCache.h"

#include <algorithm>

#include "framework/base/Exception.h"
#include "framework/graphics/MeshBuilder.h"

namespace velmo {
namespace {

constexpr int kShelfStep = 4;

const Typeface& TypefaceOf(const GuiStyle& style) {
  return style.font ? *style.font : CallPlatform([]() -> const Typeface& { return Fonts::Current().Fallback(); });
}

// Whether a glyph's box, in target pixels from its bottom left corner, can leave a pixel inside the clip. One wholly
// outside a scissor is not sent: a label under a narrow clip, as a ticker's fading strips are, would otherwise send all
// of its glyphs for each strip.
bool MayShow(const GpuClip& clip, const GpuRect& box) {
  return clip.kind != GpuClip::Kind::Scissor || !clip.scissor.Intersection(box).IsEmpty();
}

}  // namespace

size_t GlyphCache::KeyHash::operator()(const Key& key) const {
  const size_t look = static_cast<size_t>(key.size) * 4 + static_cast<size_t>(key.style);
  return std::hash<const void*>()(key.typeface) ^ (look << 21 | key.character);
}

GlyphCache& GlyphCache::GetInstance() {
  static GlyphCache cache;
  return cache;
}

int GlyphCache::Height(std::u16string_view text, const GuiStyle& style) {
  const FontMetrics metrics = TypefaceOf(style).Metrics(style.fontSize);
  return metrics.ascent + metrics.descent + static_cast<int>(std::ranges::count(text, u'\n')) * metrics.lineHeight;
}

void GlyphCache::Draw(std::u16string_view text, const GuiStyle& style, int left, int top) {
  if (text.empty() || style.fontSize < 1) return;
  Gpu& gpu = Gpu::Current();
  if (!atlas_ || !gpu.Owns(*atlas_)) StartAtlas(kFirstAtlasSize);

  const Typeface& typeface = TypefaceOf(style);
  const FontMetrics metrics = typeface.Metrics(style.fontSize);
  const GpuPipeline pipeline{.shading = GpuShading::TextureColor, .blend = kGpuAlphaBlend, .clipped = true};
  const GpuColor color = ToGpuColor(style.textColor);
  const GpuClip clip = gpu.Clip();
  int pen = left;
  int baseline = top - metrics.ascent;
  for (size_t index = 0; index < text.size();) {
    const char32_t character = NextCharacter(text, index);
    if (character == U'\n') {
      pen = left;
      baseline -= metrics.lineHeight;
      continue;
    }
    // Finding a glyph may start the atlas again, larger: the glyphs before it were sent with the former one.
    const Glyph& glyph = Find({&typeface, character, style.fontSize, style.fontStyle});
    const GpuRect& area = glyph.area;
    const auto size = static_cast<float>(atlasSize_);
    // The atlas holds a glyph's top row first, so v runs downwards on screen.
    const auto corner = [&](int across, int down) {
      return GpuVertex{static_cast<float>(pen + glyph.left + across),
                       static_cast<float>(baseline + glyph.top - down),
                       0,
                       static_cast<float>(area.x + across) / size,
                       static_cast<float>(area.y + down) / size,
                       color};
    };
    const GpuRect box{pen + glyph.left, baseline + glyph.top - area.height, area.width, area.height};
    if (area.width > 0 && MayShow(clip, box)) {
      gpu.DrawQuad({pipeline, atlas_.get()},
                   {corner(0, 0), corner(area.width, 0), corner(area.width, area.height), corner(0, area.height)});
    }
    pen += glyph.advance;
  }
}

const GlyphCache::Glyph& GlyphCache::Find(const Key& key) {
  if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
  const GlyphBitmap bitmap = CallPlatform([&] { return key.typeface->Rasterize(key.character, key.size, key.style); });
  const Glyph glyph{Store(bitmap), bitmap.left, bitmap.top, bitmap.advance};
  return glyphs_.emplace(key, glyph).first->second;
}

GpuRect GlyphCache::Store(const GlyphBitmap& bitmap) {
  if (bitmap.coverage.empty() || std::max(bitmap.width, bitmap.height) > kLargestAtlasSize) return {};
  std::vector<GpuColor> pixels(bitmap.coverage.size(), kGpuWhite);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i].a = bitmap.coverage[i];
  const GpuRect area = Allocate(bitmap.width, bitmap.height);
  Gpu::Current().UpdateTexture(*atlas_, area, pixels);
  return area;
}

GpuRect GlyphCache::Allocate(int width, int height) {
  const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  const auto fits = [&](const Shelf& row) { return row.height == shelfHeight && row.used + width <= atlasSize_; };
  auto shelf = std::ranges::find_if(shelves_, fits);
  if (shelf == shelves_.end()) {
    // Text that was drawn already is safe: the GPU sends it before the atlas is written over or let go.
    // Stored glyphs are never larger than the largest atlas, so an empty one of that size takes any.
    while (width > atlasSize_ || NextShelfY() + shelfHeight > atlasSize_) {
      StartAtlas(std::min(atlasSize_ * 2, kLargestAtlasSize));
    }
    shelf = shelves_.insert(shelves_.end(), {NextShelfY(), shelfHeight, 0});
  }
  shelf->used += width;
  return {shelf->used - width, shelf->y, width, height};
}

int GlyphCache::NextShelfY() const { return shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height; }

void GlyphCache::StartAtlas(int size) {
  if (size != atlasSize_ || !atlas_ || !Gpu::Current().Owns(*atlas_)) {
    atlas_ = CallPlatform([&] { return Gpu::Current().CreateTexture(size, size); });
    atlasSize_ = size;
  }
  glyphs_.clear();
  shelves_.clear();
}

}  // namespace velmo
