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
  if (!atlas_ || !gpu.Owns(*atlas_)) {
    atlas_ = CallPlatform([&] { return gpu.CreateTexture(kAtlasSize, kAtlasSize); });
    Forget();
  }

  const Typeface& typeface = TypefaceOf(style);
  const FontMetrics metrics = typeface.Metrics(style.fontSize);
  const GpuDrawState state{{.shading = GpuShading::TextureColor, .blend = kGpuAlphaBlend, .clipped = true},
                           atlas_.get()};
  const GpuColor color = ToGpuColor(style.textColor);
  int pen = left;
  int baseline = top - metrics.ascent;
  for (size_t index = 0; index < text.size();) {
    const char32_t character = NextCharacter(text, index);
    if (character == U'\n') {
      pen = left;
      baseline -= metrics.lineHeight;
      continue;
    }
    const Glyph& glyph = Find({&typeface, character, style.fontSize, style.fontStyle});
    const GpuRect& area = glyph.area;
    // The atlas holds a glyph's top row first, so v runs downwards on screen.
    const auto corner = [&](int across, int down) {
      return GpuVertex{
          static_cast<float>(pen + glyph.left + across),    static_cast<float>(baseline + glyph.top - down), 0,
          static_cast<float>(area.x + across) / kAtlasSize, static_cast<float>(area.y + down) / kAtlasSize,  color};
    };
    if (area.width > 0) {
      gpu.DrawQuad(state,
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
  if (bitmap.coverage.empty() || std::max(bitmap.width, bitmap.height) > kAtlasSize) return {};
  std::vector<GpuColor> pixels(bitmap.coverage.size(), kGpuWhite);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i].a = bitmap.coverage[i];
  const GpuRect area = Allocate(bitmap.width, bitmap.height);
  Gpu::Current().UpdateTexture(*atlas_, area, pixels);
  return area;
}

GpuRect GlyphCache::Allocate(int width, int height) {
  const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  auto shelf = std::ranges::find_if(
      shelves_, [&](const Shelf& row) { return row.height == shelfHeight && row.used + width <= kAtlasSize; });
  if (shelf == shelves_.end()) {
    const auto nextY = [this] { return shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height; };
    // Text that was drawn already is safe: the GPU sends it before the atlas is written over.
    if (nextY() + shelfHeight > kAtlasSize) Forget();
    shelf = shelves_.insert(shelves_.end(), {nextY(), shelfHeight, 0});
  }
  shelf->used += width;
  return {shelf->used - width, shelf->y, width, height};
}

void GlyphCache::Forget() {
  glyphs_.clear();
  shelves_.clear();
}

}  // namespace velmo
