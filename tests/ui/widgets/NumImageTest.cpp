#include "ui/widgets/NumImage.h"

#include <algorithm>

#include "R/Num.h"
#include "framework/base/ScopeGuard.h"
#include "framework/graphics/ResourceManager.h"
#include "framework/graphics/Seb.h"
#include "park/state/AppData.h"
#include "park/state/NumberFont.h"
#include "support/GpuFixture.h"
#include "support/PackBuilder.h"
#include "support/TempPlayerFolder.h"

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
// 7.5 apart, where an advance rounded down to 7 pressed each digit into the one before it (and the comma into the
// digit after it: "18,000" read as "18900").
TEST_F(NumImageTest, AScaledFigureKeepsTheSpacingOfItsDigitsAndCommas) {
  const struct {
    const char16_t* text;
    int width;
    const char* drawn;
  } cases[] = {
      {u"100", 23, "..GGG.....RRR....RRR.............."},  // 22.5 wide
      // The comma, yellow here, stands where it does unscaled: in a room of its own, two clear columns each side of its
      // frame, 17.5 wide.
      {u"0,0", 33, "..RRR..........YYY.........RRR...."},
  };
  int y = 0;
  for (const auto& [text, width, drawn] : cases) {
    const Ref<ResourceManager> pack = MakeNumberPack(true, 'Y');
    EXPECT_EQ(NumImage::Draw(*g, *pack, 0, String(text), 0, static_cast<float>(y), {.scale = 2.5f}), width)
        << String(text);
    EXPECT_EQ(Picture(0, y, 34, 1), Rows{drawn}) << String(text);
    y += 4;
  }
}

// In every size of the game's own digits that has a comma, a grouped figure's comma stands within the digits' row
// and apart from both of its digits, with at least two clear columns on each side, so that "70,000" cannot read as
// "70.000" or "70000" even where the digits' outlines meet.
TEST_F(NumImageTest, AGroupedFiguresCommaStandsApartFromItsDigitsInEverySize) {
  const TempPlayerFolder folder;
  AppData::GetInstance().LoadResource(R::Res::NUM);
  const ScopeGuard release([] {
    AppData::DisposeResource(R::Res::NUM);
    AppData::SetResourceManager(R::Res::NUM, nullptr);
    AppData::DestroyInstance();
  });
  constexpr int kHighScoreGap = -5;  // The high score's digits overlap so.
  const struct {
    int sheet;
    ImgId picture;
    int padding;
  } sizes[] = {
      {R::Num::SEB_NUM_8X10, R::Num::IMG_NUM_8X10_B, 0},   {R::Num::SEB_NUM_8X10, R::Num::IMG_NUM_8X10_NAVY, 0},
      {R::Num::SEB_NUM_8X9, R::Num::IMG_NUM_8X9_R, 0},     {R::Num::SEB_NUM_10X10, R::Num::IMG_NUM_10X10_W, 0},
      {R::Num::SEB_NUM_10X12, R::Num::IMG_NUM_10X12_O, 0}, {R::Num::SEB_NUM_6X8, R::Num::IMG_NUM_6X8_W, 0},
      {R::Num::SEB_NUM_30X30, R::Num::IMG_NUM_30X30_Y, kHighScoreGap},
  };
  constexpr int kLeft = 4, kTop = 4;
  for (const auto& [sheet, picture, padding] : sizes) {
    const int height = R::Num::Seb()[sheet]->GetSprite(0, 0).H();
    const NumImage::Style left{.padding = padding, .imageId = picture.index};
    const auto drawn = [&](const char16_t* text, float x, const NumImage::Style& style) {
      NewFrame();
      const int width = NumImage::Draw(*g, *R::Num::Res(), sheet, String(text), x, kTop, style);
      return std::pair{Picture(0, 0, kScreenSize, kTop + height + 4), width};
    };
    const auto [figure, width] = drawn(u"0,0", kLeft, left);
    const Rows first = drawn(u"0", kLeft, left).first;
    NumImage::Style right = left;
    right.anchor = Graphics::ANCHOR_RIGHT;
    const Rows second = drawn(u"0", static_cast<float>(kLeft + width), right).first;

    // Columns of the first digit, of the second, and of what the figure shows besides them: the comma.
    int firstEnd = -1, secondStart = kScreenSize, commaStart = kScreenSize, commaEnd = -1;
    bool commaInRow = true;
    for (int y = 0; y < static_cast<int>(figure.size()); ++y) {
      for (int x = 0; x < kScreenSize; ++x) {
        if (first[y][x] != '.') firstEnd = std::max(firstEnd, x);
        if (second[y][x] != '.') secondStart = std::min(secondStart, x);
        if (figure[y][x] == '.' || first[y][x] != '.' || second[y][x] != '.') continue;
        commaStart = std::min(commaStart, x), commaEnd = std::max(commaEnd, x);
        commaInRow = commaInRow && y >= kTop && y < kTop + height;
      }
    }
    const std::string size = Concat(u"sheet ", sheet, u" picture ", picture.index).ToUtf8();
    ASSERT_LE(commaStart, commaEnd) << size << ": no comma";
    EXPECT_TRUE(commaInRow) << size << ": the comma leaves the digits' row";
    EXPECT_GE(commaStart - firstEnd, 3) << size << ": the comma presses on the digit before it";
    EXPECT_GE(secondStart - commaEnd, 3) << size << ": the comma presses on the digit after it";
  }
}

}  // namespace
}  // namespace merrow
