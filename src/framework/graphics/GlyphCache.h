#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/graphics/GuiStyle.h"
#include "platform/Gpu.h"

namespace velmo {

// Draws text from glyphs rasterised at their device size into one atlas. The atlas starts small and, when it is full,
// starts again at twice the size; once at its largest it starts again at that size, so its memory is bounded whatever
// is shown.
class GlyphCache {
 public:
  static GlyphCache& GetInstance();

  // Draws into the GPU's current target, inside its clip. (left, top) is the corner of the first line, with y upwards.
  void Draw(std::u16string_view text, const GuiStyle& style, int left, int top);
  // From the top of the first line to the bottom of the last.
  static int Height(std::u16string_view text, const GuiStyle& style);

 private:
  static constexpr int kFirstAtlasSize = 512;
  static constexpr int kLargestAtlasSize = 2048;

  struct Key {
    const Typeface* typeface;
    char32_t character;
    int size;
    FontStyle style;

    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& key) const;
  };
  struct Glyph {
    GpuRect area;  // In the atlas; empty for a blank.
    int left;
    int top;
    int advance;
  };
  // A row of the atlas, filled from the left with glyphs of about its height.
  struct Shelf {
    int y;
    int height;
    int used;
  };

  const Glyph& Find(const Key& key);
  GpuRect Store(const GlyphBitmap& bitmap);
  GpuRect Allocate(int width, int height);
  int NextShelfY() const;
  // An empty atlas of this size, with no glyphs remembered.
  void StartAtlas(int size);

  std::shared_ptr<GpuTexture> atlas_;
  int atlasSize_ = 0;
  std::unordered_map<Key, Glyph, KeyHash> glyphs_;
  std::vector<Shelf> shelves_;
};

}  // namespace velmo
