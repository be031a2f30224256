/*
 * Gathers a picture's distinct colours and turns pixels into indices and back. colors_ gives each
 * index its colour, and the hash table slots_ leads from a colour's bits to its index; Add fills
 * both, and SlotOf serves every look-up. Count and CountAndIndex build a palette from Empty(),
 * after which it is only read. The palette's size sets whether an index takes one byte or two, so
 * indices must be read with the palette that wrote them.
 */
#include "framework/graphics/ColorPalette.h"

#include <bit>
#include <stdexcept>

namespace velmo {
namespace {

constexpr int kFirstSlotBits = 10;
// Knuth's multiplicative hash: its top bits spread colours that differ in any channel.
constexpr uint32_t kHashFactor = 2654435769u;

}  // namespace

uint32_t ColorPalette::Key(GpuColor color) { return std::bit_cast<uint32_t>(color); }

// Needs a table that is not empty. The search ends because Add keeps at least half of the slots
// free. With shift_ at 22, key 1 times the factor starts at slot 632 of 1024, and a search that
// passes slot 1023 goes on at 0.
size_t ColorPalette::SlotOf(uint32_t key) const {
  const size_t mask = slots_.size() - 1;
  for (size_t at = (key * kHashFactor) >> shift_;; at = (at + 1) & mask) {
    if (slots_[at].index < 0 || slots_[at].key == key) return at;
  }
}

int ColorPalette::Add(GpuColor color) {
  const uint32_t key = Key(color);
  // Grow invalidates this reference, so the slot is filled before the table may be replaced. The
  // 513th colour makes 1026 > 1024 and doubles the table to 2048 slots.
  Slot& slot = slots_[SlotOf(key)];
  if (slot.index >= 0) return slot.index;
  const int index = Size();
  slot = {key, index};
  colors_.push_back(color);
  if (colors_.size() * 2 > slots_.size()) Grow();
  return index;
}

void ColorPalette::Grow() {
  std::vector<Slot> old(slots_.size() * 2);
  old.swap(slots_);
  // SlotOf uses both shift_ and the table's size, so both change before the old slots are put
  // back. The indices already given stay valid.
  --shift_;
  for (const Slot& slot : old) {
    if (slot.index >= 0) slots_[SlotOf(slot.key)] = slot;
  }
}

ColorPalette ColorPalette::Empty() {
  ColorPalette palette;
  palette.slots_.resize(size_t{1} << kFirstSlotBits);
  palette.shift_ = 32 - kFirstSlotBits;
  return palette;
}

std::optional<ColorPalette> ColorPalette::Count(std::span<const GpuColor> pixels, int mostColors) {
  ColorPalette palette = Empty();
  // Pictures run in stretches of one colour, the clear ones above all, which need no look-up.
  for (size_t at = 0; at < pixels.size(); ++at) {
    if (at > 0 && Key(pixels[at]) == Key(pixels[at - 1])) continue;
    palette.Add(pixels[at]);
    // Tested after adding, so a picture of exactly `mostColors` colours still passes.
    if (palette.Size() > mostColors) return std::nullopt;
  }
  return palette;
}

std::optional<ColorPalette> ColorPalette::CountAndIndex(std::span<const GpuColor> pixels, const IndexRoom& room,
                                                       int mostColors) {
  ColorPalette palette = Empty();
  std::span<uint8_t> out = room(pixels.size());
  if (out.size() < pixels.size()) throw std::invalid_argument("Too little room for the indices");
  bool wide = false;
  // Kept apart from the pixels because an index may already lie over the previous one, which Count
  // can still compare with directly.
  uint32_t last = 0;
  // Forces a look-up for the first pixel, even if its key equals the 0 in `last`.
  int index = -1;
  for (size_t at = 0; at < pixels.size(); ++at) {
    // A stretch of one colour is looked up once, at its first pixel.
    if (const uint32_t key = Key(pixels[at]); index < 0 || key != last) {
      last = key;
      index = palette.Add(pixels[at]);
      if (palette.Size() > mostColors) return std::nullopt;
      if (!wide && palette.IndexBytes() == 2) {
        const std::span<uint8_t> wider = room(pixels.size() * 2);
        if (wider.size() < pixels.size() * 2) throw std::invalid_argument("Too little room for the indices");
        // From the last, so that room that overlaps the first is not written before it is read.
        for (size_t i = at; i-- > 0;) {
          const uint8_t low = out[i];
          wider[2 * i + 1] = 0;
          wider[2 * i] = low;
        }
        out = wider;
        wide = true;
      }
    }
    if (wide) {
      // The low byte goes first: index 300 is written as 44, then 1.
      out[2 * at] = static_cast<uint8_t>(index);
      out[2 * at + 1] = static_cast<uint8_t>(index >> 8);
    } else {
      out[at] = static_cast<uint8_t>(index);
    }
  }
  return palette;
}

int ColorPalette::IndexOf(GpuColor color) const {
  if (slots_.empty()) return -1;
  // For an unknown colour SlotOf stops at an empty slot, whose index is -1.
  return slots_[SlotOf(Key(color))].index;
}

void ColorPalette::ToIndices(std::span<const GpuColor> pixels, std::span<uint8_t> indices) const {
  if (IndexBytes() == 1) {
    WriteIndices<1>(pixels, indices);
  } else {
    WriteIndices<2>(pixels, indices);
  }
}

template <int kBytes>
void ColorPalette::WriteIndices(std::span<const GpuColor> pixels, std::span<uint8_t> indices) const {
  if (indices.size() < pixels.size() * kBytes) throw std::invalid_argument("Too little room for the indices");
  const auto indexOf = [this](uint32_t key) {
    const int index = slots_.empty() ? -1 : slots_[SlotOf(key)].index;
    if (index < 0) throw std::invalid_argument("A colour that the palette does not hold");
    return index;
  };
  uint8_t* out = indices.data();
  uint32_t last = pixels.empty() ? 0 : Key(pixels.front());
  int index = pixels.empty() ? 0 : indexOf(last);
  // Each pixel is copied before its index is written, and an index takes at most two bytes where a
  // pixel takes four, so writing in place never overtakes the reading.
  for (const GpuColor pixel : pixels) {
    if (const uint32_t key = Key(pixel); key != last) {
      last = key;
      index = indexOf(key);
    }
    *out++ = static_cast<uint8_t>(index);
    if constexpr (kBytes == 2) *out++ = static_cast<uint8_t>(index >> 8);
  }
}

void ColorPalette::ToColors(std::span<const uint8_t> indices, std::span<GpuColor> pixels) const {
  if (IndexBytes() == 1) {
    ReadIndices<1>(indices, pixels);
  } else {
    ReadIndices<2>(indices, pixels);
  }
}

template <int kBytes>
void ColorPalette::ReadIndices(std::span<const uint8_t> indices, std::span<GpuColor> pixels) const {
  const size_t count = indices.size() / kBytes;
  if (pixels.size() < count) throw std::out_of_range("Too little room for the colours");
  const GpuColor* colors = colors_.data();
  const size_t size = colors_.size();
  const uint8_t* in = indices.data();
  for (size_t at = 0; at < count; ++at, in += kBytes) {
    size_t index = in[0];
    if constexpr (kBytes == 2) index |= size_t{in[1]} << 8;
    // Tested index by index, so the colours before a bad one are already written when this throws.
    if (index >= size) throw std::out_of_range("An index beyond the palette");
    pixels[at] = colors[index];
  }
}

}  // namespace velmo
