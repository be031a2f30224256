#include <gtest/gtest.h>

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

}  // namespace
}  // namespace velmo
