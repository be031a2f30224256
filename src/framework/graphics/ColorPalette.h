#pragma once

#include <cstddef>
#include <cstdint>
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

  std::span<const GpuColor> Colors() const { return colors_; }
  int Size() const { return static_cast<int>(colors_.size()); }
  // Of an index into it: a byte for up to kGpuOneBytePaletteColors colours, two above.
  int IndexBytes() const { return GpuIndexBytes(Size()); }
  // -1 for a colour that it does not hold.
  int IndexOf(GpuColor color) const;
  // Writes the pixels' indices into `indices`, IndexBytes() bytes each, the low byte first. A pixel of a colour that
  // it does not hold throws std::invalid_argument, as does room for fewer indices than pixels.
  void ToIndices(std::span<const GpuColor> pixels, std::span<uint8_t> indices) const;

 private:
  struct Slot {
    uint32_t key = 0;
    int32_t index = -1;  // -1 for an empty slot
  };

  ColorPalette() = default;
  static uint32_t Key(GpuColor color);
  // The slot that holds the key, or the empty one where it would go.
  size_t SlotOf(uint32_t key) const;
  // The index of the colour, added if it is new.
  int Add(GpuColor color);
  void Grow();
  template <int kBytes>
  void WriteIndices(std::span<const GpuColor> pixels, std::span<uint8_t> indices) const;

  std::vector<GpuColor> colors_;
  std::vector<Slot> slots_;  // open addressing, a power of two of them, never more than half taken
  int shift_ = 0;            // 32 less the bits of a slot's number
};

}  // namespace velmo
