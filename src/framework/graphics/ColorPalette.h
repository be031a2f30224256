#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "platform/GpuTypes.h"

namespace velmo {

// The colours of a picture, each once, in the order in which they are first met, for a picture that the GPU keeps as
// indices into them (Gpu::CreateIndexedTexture). Any thread may count them; the counted palette is only read.
class ColorPalette {
 public:
  // Null when the pixels hold more than `mostColors` colours, which it stops counting at the first beyond.
  static std::optional<ColorPalette> Count(std::span<const GpuColor> pixels, int mostColors = kGpuMostPaletteColors);
  // Where CountAndIndex writes: asked for room of `bytes`, a byte a pixel first and, once a colour beyond
  // kGpuOneBytePaletteColors comes, two a pixel. What it gave first must last until CountAndIndex returns. Both may
  // begin where the pixels do, in their own memory: each pixel is read before an index is written over it.
  using IndexRoom = std::function<std::span<uint8_t>(size_t bytes)>;
  // Counts as Count does and, in the same pass, writes each pixel's index as ToIndices would, into the room that
  // `room` gave last; the indices written before the palette outgrew a byte are widened to two.
  static std::optional<ColorPalette> CountAndIndex(std::span<const GpuColor> pixels, const IndexRoom& room,
                                                   int mostColors = kGpuMostPaletteColors);

  std::span<const GpuColor> Colors() const { return colors_; }
  int Size() const { return static_cast<int>(colors_.size()); }
  // Of an index into it: a byte for up to kGpuOneBytePaletteColors colours, two above.
  int IndexBytes() const { return GpuIndexBytes(Size()); }
  // -1 for a colour that it does not hold.
  int IndexOf(GpuColor color) const;
  // Writes the pixels' indices into `indices`, IndexBytes() bytes each, the low byte first; `indices` may begin where
  // the pixels do. A pixel of a colour that it does not hold throws std::invalid_argument, as does room for fewer
  // indices than pixels.
  void ToIndices(std::span<const GpuColor> pixels, std::span<uint8_t> indices) const;
  // The reverse: the colours that the indices name, IndexBytes() bytes each. An index beyond the palette throws
  // std::out_of_range, as does room for fewer pixels than indices.
  void ToColors(std::span<const uint8_t> indices, std::span<GpuColor> pixels) const;

 private:
  struct Slot {
    uint32_t key = 0;
    int32_t index = -1;  // -1 for an empty slot
  };

  ColorPalette() = default;
  static ColorPalette Empty();
  static uint32_t Key(GpuColor color);
  // The slot that holds the key, or the empty one where it would go.
  size_t SlotOf(uint32_t key) const;
  // The index of the colour, added if it is new.
  int Add(GpuColor color);
  void Grow();
  template <int kBytes>
  void WriteIndices(std::span<const GpuColor> pixels, std::span<uint8_t> indices) const;
  template <int kBytes>
  void ReadIndices(std::span<const uint8_t> indices, std::span<GpuColor> pixels) const;

  std::vector<GpuColor> colors_;
  std::vector<Slot> slots_;  // open addressing, a power of two of them, never more than half taken
  int shift_ = 0;            // 32 less the bits of a slot's number
};

}  // namespace velmo
