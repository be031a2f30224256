#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "framework/graphics/ColorPalette.h"

namespace velmo {
namespace {

// As many colours as asked, each apart, in this order.
std::vector<GpuColor> Distinct(int count) {
  std::vector<GpuColor> colors;
  for (int i = 0; i < count; ++i) {
    colors.push_back({static_cast<uint8_t>(i), static_cast<uint8_t>(i >> 8), static_cast<uint8_t>(i * 31),
                      static_cast<uint8_t>(255 - (i >> 16))});
  }
  return colors;
}

TEST(ColorPaletteTest, CountsEachColourOnceInTheOrderFirstMet) {
  constexpr GpuColor kRed{255, 0, 0, 255};
  constexpr GpuColor kShade{20, 30, 40, 94};
  const std::vector<GpuColor> pixels = {{}, {}, kRed, {}, kShade, kRed, kRed, kShade};
  const std::optional<ColorPalette> palette = ColorPalette::Count(pixels);
  ASSERT_TRUE(palette);
  const std::vector<GpuColor> wanted = {{}, kRed, kShade};
  EXPECT_EQ(std::vector(palette->Colors().begin(), palette->Colors().end()), wanted);
  EXPECT_EQ(palette->IndexOf(kShade), 2);
  EXPECT_EQ(palette->IndexOf({255, 0, 0, 254}), -1);
}

TEST(ColorPaletteTest, StopsCountingBeyondItsLimit) {
  struct Case {
    int colors;
    int most;
    bool counted;
    int indexBytes;
  };
  for (const Case& c : {Case{1, 1, true, 1}, Case{256, 256, true, 1}, Case{257, kGpuMostPaletteColors, true, 2},
                        Case{3, 2, false, 0}, Case{kGpuMostPaletteColors, kGpuMostPaletteColors, true, 2},
                        Case{kGpuMostPaletteColors + 1, kGpuMostPaletteColors, false, 0}}) {
    const std::vector<GpuColor> colors = Distinct(c.colors);
    const std::optional<ColorPalette> palette = ColorPalette::Count(colors, c.most);
    ASSERT_EQ(palette.has_value(), c.counted) << c.colors << " colours, at most " << c.most;
    if (!palette) continue;
    EXPECT_EQ(palette->Size(), c.colors);
    EXPECT_EQ(palette->IndexBytes(), c.indexBytes);
    // Every colour keeps its place as the table grows.
    for (int i = 0; i < c.colors; ++i) ASSERT_EQ(palette->IndexOf(colors[i]), i) << c.colors << " colours";
  }
}

TEST(ColorPaletteTest, TurnsPixelsIntoIndicesOfOneOrTwoBytesLowFirst) {
  const std::vector<GpuColor> colors = Distinct(300);
  const ColorPalette large = *ColorPalette::Count(colors);
  const std::vector<GpuColor> row = {colors[299], colors[299], colors[0], colors[256], colors[7]};
  std::vector<uint8_t> indices(row.size() * 2);
  large.ToIndices(row, indices);
  EXPECT_EQ(indices, (std::vector<uint8_t>{43, 1, 43, 1, 0, 0, 0, 1, 7, 0}));

  const ColorPalette small = *ColorPalette::Count(std::span(colors).first(8));
  std::vector<uint8_t> bytes(3);
  small.ToIndices(std::span(row).last(1), std::span(bytes).first(1));
  EXPECT_EQ(bytes, (std::vector<uint8_t>{7, 0, 0}));
  // A colour that it does not hold, and too little room.
  EXPECT_THROW(small.ToIndices(row, indices), std::invalid_argument);
  EXPECT_THROW(large.ToIndices(row, std::span(indices).first(9)), std::invalid_argument);
}

// Counted and indexed in one pass, the indices are those that ToIndices writes from the palette that Count makes,
// also where the palette outgrows a byte part of the way through and the indices so far are widened.
TEST(ColorPaletteTest, CountsAndIndexesInOnePassAsCountThenToIndices) {
  struct Case {
    int colors;
    int most;
  };
  for (const Case& c : {Case{1, kGpuMostPaletteColors}, Case{256, kGpuMostPaletteColors},
                        Case{257, kGpuMostPaletteColors}, Case{300, kGpuMostPaletteColors}, Case{300, 299}}) {
    SCOPED_TRACE(testing::Message() << c.colors << " colours, at most " << c.most);
    // Stretches of one colour, the colours scrambled and met again, the last new one well after the start.
    const std::vector<GpuColor> colors = Distinct(c.colors);
    std::vector<GpuColor> pixels;
    for (int i = 0; i < 2 * c.colors; ++i) pixels.insert(pixels.end(), 1 + i % 3, colors[i * 37 % c.colors]);
    std::vector<std::vector<uint8_t>> rooms;
    const auto room = [&](size_t bytes) {
      rooms.emplace_back(bytes, uint8_t{0xEE});
      return std::span(rooms.back());
    };
    const std::optional<ColorPalette> indexed = ColorPalette::CountAndIndex(pixels, room, c.most);
    const std::optional<ColorPalette> counted = ColorPalette::Count(pixels, c.most);
    ASSERT_EQ(indexed.has_value(), counted.has_value());
    if (!counted) continue;
    ASSERT_EQ(rooms.size(), counted->IndexBytes() == 1 ? 1u : 2u);
    EXPECT_TRUE(std::ranges::equal(indexed->Colors(), counted->Colors()));
    std::vector<uint8_t> wanted(pixels.size() * counted->IndexBytes());
    counted->ToIndices(pixels, wanted);
    EXPECT_EQ(rooms.back(), wanted);

    // And back to the colours.
    std::vector<GpuColor> back(pixels.size());
    indexed->ToColors(rooms.back(), back);
    EXPECT_EQ(back, pixels);

    // Written over the pixels' own memory, as the decoder of a page does, and again from the palette once known.
    for (const bool known : {false, true}) {
      std::vector<GpuColor> own = pixels;
      const std::span<uint8_t> bytes(reinterpret_cast<uint8_t*>(own.data()), own.size() * sizeof(GpuColor));
      if (known) {
        counted->ToIndices(own, bytes);
      } else {
        ASSERT_TRUE(ColorPalette::CountAndIndex(own, [&](size_t size) { return bytes.first(size); }, c.most));
      }
      EXPECT_TRUE(std::ranges::equal(bytes.first(wanted.size()), wanted)) << "known " << known;
    }
  }
}

TEST(ColorPaletteTest, ReadsNoIndexBeyondItsColoursAndWritesNoMoreThanItsRoom) {
  const std::vector<GpuColor> colors = Distinct(3);
  const ColorPalette palette = *ColorPalette::Count(colors);
  std::vector<GpuColor> pixels(2);
  EXPECT_THROW(palette.ToColors(std::vector<uint8_t>{0, 3}, pixels), std::out_of_range);
  EXPECT_THROW(palette.ToColors(std::vector<uint8_t>{0, 1, 2}, pixels), std::out_of_range);
  const auto tooSmall = [](size_t bytes) {
    static std::vector<uint8_t> room;
    room.assign(bytes - 1, 0);
    return std::span(room);
  };
  EXPECT_THROW(ColorPalette::CountAndIndex(colors, tooSmall), std::invalid_argument);
}

}  // namespace
}  // namespace velmo
