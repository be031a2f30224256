#include "ui/widgets/NumImage.h"

#include "framework/graphics/ResourceManager.h"
#include "framework/graphics/Seb.h"
#include "park/state/NumberFont.h"
#include "support/GpuFixture.h"
#include "support/PackBuilder.h"

namespace merrow {
namespace {

class NumImageTest : public GpuFixture {
 protected:
  // Cells 3 wide with a dot in the middle: red for 0, green for 1 and blue for the dollar sign. With a point, that is
  // one white pixel in a frame of its own, as wide as the pixel. The comma's cell is clear unless given an ink.
  static Ref<ResourceManager> MakeNumberPack(bool withPoint, char commaInk = '.') {
    constexpr int kCells = NumberFont::kDollar + 1;
    std::string strip(3 * kCells + 1, '.');
    strip[1] = 'R';
    strip[4] = 'G';
    strip[3 * NumberFont::kDollar + 1] = 'B';
    strip[3 * NumberFont::kComma + 1] = commaInk;
    strip[3 * kCells] = 'W';
    std::vector<SheetKey> cells;
    for (int frame = 0; frame < kCells; ++frame) cells.push_back({.frame = frame, .w = 3, .h = 1, .u = 3 * frame});
    if (withPoint) cells.push_back({.frame = NumberFont::kPoint, .w = 1, .h = 1, .u = 3 * kCells});
    const Ref<ResourceManager> pack = New<ResourceManager>();
    pack->img = {MakeImage({strip})};
    pack->seb = {New<Seb>(MakeSheet(withPoint ? NumberFont::kPoint + 1 : kCells, {cells}))};
    return pack;
  }
};

TEST_F(NumImageTest, APointOfTheSheetsOwnIsNarrowAndRightAlignedTextsStillEndOnTheirPoint) {
  const struct {
    bool withPoint;
    const char16_t* text;
    int anchor;
    int x;
    int width;
    const char* drawn;
  } cases[] = {
      {true, u"$0.10", Graphics::kTopLeft, 0, 13, ".B..R.W.G..R..."},
      {true, u"$0.10", Graphics::ANCHOR_RIGHT, 13, 13, ".B..R.W.G..R..."},
      {true, u"$10", Graphics::kTopLeft, 0, 9, ".B..G..R......."},
      // A sheet without one draws the point from the comma's frame, in a whole cell.
      {false, u"$0.10", Graphics::kTopLeft, 0, 15, ".B..R.....G..R."},
  };
  int y = 0;
  for (const auto& [withPoint, text, anchor, x, width, drawn] : cases) {
    const Ref<ResourceManager> pack = MakeNumberPack(withPoint);
    EXPECT_EQ(NumImage::Draw(*g, *pack, 0, String(text), static_cast<float>(x), static_cast<float>(y), {.anchor = anchor}),
              width)
        << String(text);
    EXPECT_EQ(Picture(0, y, 15, 1), Rows{drawn}) << String(text) << " anchored " << anchor;
    y += 2;
  }
}


// Scaled, a figure is its unscaled self made larger or smaller as a whole. Digits 3 wide at two and a half times stand
// 7.5 apart, where an advance rounded down to 7 pressed each digit into the one before it (and the comma, which
// the sheet draws over the join, into the digit after it: "18,000" read as "18900").
TEST_F(NumImageTest, AScaledFigureKeepsTheSpacingOfItsDigitsAndCommas) {
  const struct {
    const char16_t* text;
    int width;
    const char* drawn;
  } cases[] = {
      {u"100", 23, "..GGG.....RRR....RRR..."},  // 22.5 wide
      // The comma, yellow here, stands where it does unscaled: on the first pixel of the next digit's cell.
      {u"0,0", 15, "..RRR..YYYRRR.........."},
  };
  int y = 0;
  for (const auto& [text, width, drawn] : cases) {
    const Ref<ResourceManager> pack = MakeNumberPack(true, 'Y');
    EXPECT_EQ(NumImage::Draw(*g, *pack, 0, String(text), 0, static_cast<float>(y), {.scale = 2.5f}), width)
        << String(text);
    EXPECT_EQ(Picture(0, y, 23, 1), Rows{drawn}) << String(text);
    y += 4;
  }
}

}  // namespace
}  // namespace merrow
