#include <algorithm>

#include "R/Num.h"
#include "framework/base/ScopeGuard.h"
#include "framework/graphics/ResourceManager.h"
#include "park/state/AnsweringParkHost.h"
#include "park/state/AppData.h"
#include "park/state/NumberFont.h"
#include "park/state/ResourcePackage.h"
#include "park/util/Lib.h"
#include "park/util/ResourceManagerExtension.h"
#include "park/util/Shape.h"
#include "support/GpuFixture.h"
#include "support/LanguageFixture.h"
#include "support/PackBuilder.h"
#include "support/TempPlayerFolder.h"

namespace merrow {

namespace {

using Sheets = ResourceManagerExtension;

class DrawingTest : public GpuFixture {
 protected:
  // Sheet 0 shows picture 0, "RG", and one row lower the same mirrored. Picture 1 is "BY".
  Ref<ResourceManager> MakePack() {
    const Ref<ResourceManager> pack = New<ResourceManager>();
    pack->img = {MakeImage({"RG"}), MakeImage({"BY"})};
    pack->seb = {New<Seb>(MakeSheet(1, {{{.w = 2, .h = 1}}, {{.y = 1, .w = 2, .h = 1, .flags = 1}}}))};
    return pack;
  }

  // A number sheet of cells 3 wide with a dot in the middle: red for 0, green for 1, yellow for the yen sign and blue
  // for the dollar sign. With a point, that is one white pixel in a frame of its own, as wide as the pixel.
  Ref<ResourceManager> MakeNumberPack(bool withPoint = true) {
    constexpr int kCells = NumberFont::kDollar + 1, kMoney = 16;
    std::string strip(3 * kCells + 1, '.');
    strip[1] = 'R';
    strip[4] = 'G';
    strip[3 * kMoney + 1] = 'Y';
    strip[3 * NumberFont::kDollar + 1] = 'B';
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

struct TouchHost : AnsweringParkHost {
  TouchHost() { Install(this); }
  ~TouchHost() override { Install(nullptr); }
  bool IsTouchPressed(int, int value, int) const override { return value == pressedValue; }
  void AddTouch(Graphics&, int, const Rect& area, int, const Ref<TouchOption>&) override { region = area; }

  int pressedValue = -1;
  Rect region;
};

}  // namespace

TEST_F(DrawingTest, BoxesNestTheirBordersAndLeaveAClearInside) {
  Lib::FillBox(*g, 0, 0, 5, 5, {Graphics::RED, Graphics::BLUE, Graphics::WHITE});
  Lib::FillBox(*g, 6, 0, 3, 3, {Graphics::RED, 0x00FFFFFF});
  EXPECT_EQ(Picture(0, 0, 9, 5), (Rows{"RRRRR.RRR", "RBBBR.R.R", "RBWBR.RRR", "RBBBR....", "RRRRR...."}));
}

TEST_F(DrawingTest, TheTwoGradientsEndDifferently) {
  Lib::FillGradationRectV(*g, 0, 0, 1, 10, 0, 0xC80000, 3);
  Shape::FillGradationRectV(*g, 1, 0, 1, 10, 0, 0xC80000, 3);
  EXPECT_TRUE(PixelIsNear(0, 3, 60 << 16));
  EXPECT_TRUE(PixelIsNear(0, 9, 120 << 16));
  EXPECT_TRUE(PixelIsNear(1, 9, 200 << 16));
}

TEST_F(DrawingTest, AGaugeShowsAnyRatioAboveZeroAndNeverOverflows) {
  int y = 0;
  for (const int ratio : {0, 1, 50, 150}) Lib::DrawGauge(*g, 0, y++, 4, 1, ratio, Graphics::RED);
  EXPECT_EQ(Picture(0, 0, 5, 4), (Rows{".....", "R....", "RR...", "RRRR."}));
}

TEST_F(DrawingTest, TilesAreCutAtTheWidth) {
  Lib::DrawRepeatImage(*g, *MakeImage({"RG"}), 0, 0, 5, 2);
  EXPECT_EQ(Picture(0, 0, 6, 3), (Rows{"RGRGR.", "RGRGR.", "......"}));
}

TEST_F(DrawingTest, SheetsTakeOtherPicturesLayersScalesAndAnchors) {
  const Ref<ResourceManager> pack = MakePack();
  Sheets::DrawSebImg(*pack, *g, 0, 0, 0, /*frame=*/5);
  Sheets::DrawSebImg(*pack, *g, 3, 0, 0, 0, /*imgId=*/1, /*layer=*/7);
  Sheets::DrawSebImg(*pack, *g, 10, 2, 0, 0, Sheets::kOwnImage, 0, 200,
                     Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_BOTTOM);
  EXPECT_EQ(Picture(0, 0, 10, 2), (Rows{"RG....RRGG", "GR.YB.RRGG"}));

  Sheets::DrawScaledSeb(*pack, *g, 2, 5, 0, 0, /*layer=*/0, 200, /*imgId=*/1, Graphics::kCentered);
  EXPECT_EQ(Picture(0, 4, 4, 3), (Rows{"BBYY", "BBYY", "...."}));
}

TEST_F(DrawingTest, AButtonRegistersItsRegionAndGlowsWhilePressed) {
  TouchHost host;
  host.pressedValue = 2;
  const Ref<ResourceManager> pack = MakePack();
  Sheets::DrawTouchButton(*pack, *g, 1, 20, 20, 0, /*value=*/1, {.anchor = Graphics::kCentered, .scale = 300});
  EXPECT_EQ(host.region, Rect(17, 17, 6, 6));

  Sheets::DrawButton(*pack, *g, 1, 0, 0, 0, /*value=*/2, {});
  Sheets::DrawButton(*pack, *g, 1, 4, 0, 0, /*value=*/1, {});
  EXPECT_TRUE(PixelIsNear(0, 0, 0xFF8080));
  EXPECT_TRUE(PixelIsNear(4, 0, 0xFF0000));
}

TEST_F(DrawingTest, NumbersShowTheirMoneySignOnEitherSideAndCentreWithIt) {
  const Ref<ResourceManager> pack = MakeNumberPack();
  // Digits stand one pixel left of their cell and the money sign in it; centred on x = 20, four cells start at 14.
  const struct {
    const char* language;
    const char16_t* text;
    int width;
    const char* drawn;
  } cases[] = {
      {"en", u"¥100", 12, "..Y.G..R..R."}, {"ja", u"100円", 12, ".G..R..R...Y"}, {"en", u"$100", 12, "..B.G..R..R."},
      // The point takes only its own width, in the digits' line.
      {"en", u"$0.10", 13, "..B.R.W.G..R"}, {"en", u"-0.01", 13, "....R.W.R..G"}};
  int y = 0;
  for (const auto& [language, text, width, drawn] : cases) {
    const ScopedLanguage shown(language);
    EXPECT_EQ(
        AppData::DrawNumImage(*g, *pack, String(text), 0, 0, 20, y, 0, Graphics::kCentered, 0, 0, /*sign=*/0, 100),
        width)
        << String(text);
    EXPECT_EQ(Picture(13, y, 12, 1), Rows{drawn}) << String(text);
    y += 2;
  }

  // A comma takes no cell but a room of its own, its picture 3 wide and two clear columns each side; neither the sign
  // nor the unit counts as a digit of a group.
  constexpr int kCommaRoom = 7;
  for (const auto& [text, cells] :
       {std::pair{u"¥100,000", 7}, {u"100,000円", 7}, {u"¥-1,000", 6}, {u"¥1,000", 5}, {u"$1,000", 5}}) {
    EXPECT_EQ(AppData::DrawNumImage(*g, *pack, String(text), 0, 0, 20, y, 0, Graphics::kTopLeft, 0, 0, /*sign=*/0, 100),
              3 * cells + kCommaRoom)
        << String(text);
  }
}

TEST_F(DrawingTest, ASheetWithoutAPointOfItsOwnGivesThePointAWholeCell) {
  const Ref<ResourceManager> pack = MakeNumberPack(/*withPoint=*/false);
  EXPECT_EQ(AppData::DrawNumImage(*g, *pack, u"$0.10", 0, 0, 20, 0, 0, Graphics::kCentered, 0, 0, /*sign=*/0, 100), 15);
  EXPECT_EQ(Picture(12, 0, 15, 1), Rows{"..B.R.....G..R."});
}

TEST_F(DrawingTest, ThePictureListChoosesTheAnimations) {
  const Ref<ResourceManager> pack = MakePack();
  pack->list_[ResourceManager::RES_IMAGE] = {u"apple.png", u"sign.png,bin,A2"};
  const Array<Array<int>> infos = Sheets::LoadImageAnimationInfos(*pack);
  EXPECT_EQ(infos[0][0], 0);
  EXPECT_EQ(infos[1][0], Sheets::kAnimationSwing);

  for (const auto& [frame, scale] : {std::pair{0, 60}, {7, 110}, {9, 95}, {11, 106}, {18, 100}}) {
    EXPECT_EQ(Sheets::PopOut(frame).scaleX, scale);
  }
  for (const auto& [frame, y] : {std::pair{5, 0}, {10, 3}, {13, 2}, {14, 0}})
    EXPECT_EQ(Sheets::SwingUpDown(frame).y, y);
}

// A picture marked to pop out is drawn at the size its curve gives for the frame counter, and one marked to swing bobs
// only where it is drawn scaled.
TEST_F(DrawingTest, MarkedPicturesPopOutAndSwingAsTheirCountersRun) {
  constexpr int kSlot = R::kPackageSlotCount - 1;
  const TempPlayerFolder folder;
  const Ref<ResourceManager> pack = New<ResourceManager>();
  pack->img = {MakeImage({"RRRRRRRRRR", "RRRRRRRRRR"}), MakeImage({"G"})};
  pack->seb = {New<Seb>(MakeSheet(1, {{{.w = 10, .h = 2}}})), New<Seb>(MakeSheet(1, {{{.tex = 1, .w = 1, .h = 1}}}))};
  pack->list_[ResourceManager::RES_IMAGE] = {u"bar.png,a1", u"dot.png,a2"};
  AppData& app = AppData::GetInstance();
  const ScopeGuard release([] {
    AppData::SetResourceManager(kSlot, nullptr);
    AppData::DestroyInstance();
  });
  app.InitImageAnimations();
  AppData::SetResourceManager(kSlot, pack);
  app.AddImageAnimation(kSlot);
  const auto atCounter = [&](int counter) {
    app.ResetImageAnimation();
    for (int i = 0; i < counter; ++i) app.UpdateImageAnimations();
    NewFrame();
  };
  const auto redWidth = [&] {
    const std::string row = Picture(0, 0, 12, 1)[0];
    return static_cast<int>(std::ranges::count(row, 'R'));
  };

  for (const auto& [counter, width] : {std::pair{0, 6}, {7, 11}, {9, 9}, {18, 10}, {40, 10}}) {
    atCounter(counter);
    Sheets::DrawSebImg(*pack, *g, 0, 0, 0, 0);
    EXPECT_EQ(redWidth(), width) << "counter " << counter;
  }

  atCounter(10);
  Sheets::DrawSebImg(*pack, *g, 0, 0, 1, 0, Sheets::kOwnImage, Sheets::kAllLayers, 200);
  Sheets::DrawSebImg(*pack, *g, 4, 0, 1, 0);
  EXPECT_EQ(Picture(0, 0, 5, 6), (Rows{"....G", ".....", ".....", "GG...", "GG...", "....."}));
  atCounter(5);
  Sheets::DrawSebImg(*pack, *g, 0, 0, 1, 0, Sheets::kOwnImage, Sheets::kAllLayers, 200);
  EXPECT_EQ(Picture(0, 0, 2, 3), (Rows{"GG", "GG", ".."}));
}

TEST_F(DrawingTest, MetersShowAnyRatioAboveZeroFromTheirAnchoredEnd) {
  // A frame "G" with a bar of four "R" after it and its backing "B" after the bar; beside it a column: "G" over a bar of
  // four "R".
  const Ref<ResourceManager> pack = New<ResourceManager>();
  pack->img = {MakeImage({"GRRRRB"}), MakeImage({"G", "R", "R", "R", "R"})};
  pack->seb = {New<Seb>(MakeSheet(1, {{{.w = 1, .h = 1}},
                                      {{.x = 1, .w = 4, .h = 1, .u = 1}},
                                      {{.x = 5, .w = 1, .h = 1, .u = 5}}})),
               New<Seb>(MakeSheet(1, {{{.tex = 1, .w = 1, .h = 1}}, {{.tex = 1, .y = 1, .w = 1, .h = 4, .v = 1}}}))};
  for (const Ref<Seb>& sheet : pack->seb) sheet->SetResource(pack.Get());
  int y = 0;
  for (const auto& [ratio, anchor] : {std::pair{0, 1}, {1, 1}, {50, 1}, {50, Graphics::ANCHOR_RIGHT}, {100, 1}})
    AppData::DrawHorizontalMeter(*g, pack.Get(), 0, 0, y++, ratio, 0, anchor);
  EXPECT_EQ(Picture(0, 0, 7, 5), (Rows{"G....B.", "GR...B.", "GRR..B.", "G..RRB.", "GRRRRB."}));

  // Vertical bars fill from the bottom, and a negative padding shortens them.
  int x = 10;
  for (const auto& [ratio, padding] : {std::pair{0, 0}, {1, 0}, {50, 0}, {100, 0}, {50, -2}})
    AppData::DrawVerticalMeter(*g, pack.Get(), 1, x++, 0, ratio, 0, 1, padding);
  EXPECT_EQ(Picture(10, 0, 5, 5), (Rows{"GGGGG", "...R.", "...R.", "..RR.", ".RRRR"}));
}

TEST_F(DrawingTest, AScrollBarsKnobStaysInsideTheBarAndShowsOnlyWhenSomethingIsHidden) {
  NewFrame(Graphics::BLUE);
  const auto is = [](int x, int y, int color) { return PixelIsNear(x, y, color); };
  // Ten items, five in view from the fifth: 2 pixels an item, the knob from y = 11 cut at the bar's lower edge.
  AppData::DrawScrollBar(*g, 0, 0, 6, 22, 10, 5, 5, 255, false);
  EXPECT_TRUE(is(1, 10, AppData::DEF_SCROLL_BAR_BG_COLOR));
  EXPECT_TRUE(is(1, 11, AppData::DEF_SCROLL_BAR_KNOB_BORDER_COLOR));
  EXPECT_TRUE(is(2, 12, AppData::DEF_SCROLL_BAR_KNOB_BG_COLOR));
  EXPECT_TRUE(is(1, 20, AppData::DEF_SCROLL_BAR_KNOB_BORDER_COLOR));
  EXPECT_TRUE(is(1, 21, AppData::DEF_SCROLL_BAR_BORDER_COLOR));
  EXPECT_TRUE(is(0, 0, AppData::DEF_SCROLL_BAR_BORDER_COLOR));

  // Everything in view: nothing, unless the bar is always shown, and then without a knob.
  AppData::DrawScrollBar(*g, 10, 0, 6, 22, 5, 5, 0, 255, false);
  EXPECT_TRUE(is(11, 1, Graphics::BLUE));
  AppData::DrawScrollBar(*g, 20, 0, 6, 22, 5, 5, 0, 255, true);
  EXPECT_TRUE(is(21, 1, AppData::DEF_SCROLL_BAR_BG_COLOR));
  EXPECT_TRUE(is(20, 0, AppData::DEF_SCROLL_BAR_BORDER_COLOR));

  // Across: the knob's border is filled, and it is cut at the right edge the same way.
  AppData::DrawHorizontalScrollBar(*g, 0, 30, 22, 6, 10, 5, 5, 255, false);
  EXPECT_TRUE(is(10, 31, AppData::DEF_SCROLL_BAR_BG_COLOR));
  EXPECT_TRUE(is(11, 31, AppData::DEF_SCROLL_BAR_KNOB_BORDER_COLOR));
  EXPECT_TRUE(is(12, 32, AppData::DEF_SCROLL_BAR_KNOB_BG_COLOR));
  EXPECT_TRUE(is(20, 32, AppData::DEF_SCROLL_BAR_KNOB_BORDER_COLOR));
}

TEST_F(DrawingTest, NumbersCountTheirCellsAndHideTheMinusWhenAsked) {
  const Ref<ResourceManager> pack = MakeNumberPack();
  const struct {
    const char16_t* text;
    int sign;
    int width;
  } cases[] = {
      // Cells 3 wide, 1 apart: a comma's room of 7 stands in place of a gap, a hidden minus takes no cell, and "万"
      // adds a pixel.
      {u"1,234", 0, 4 * 4 - 1 - 1 + 7}, {u"-500", 1, 3 * 4 - 1}, {u"-500", 0, 4 * 4 - 1}, {u"12万", 0, 3 * 4 - 1 + 1}};
  for (const auto& [text, sign, width] : cases) {
    for (const int anchor : {Graphics::kTopLeft, Graphics::ANCHOR_RIGHT}) {
      EXPECT_EQ(AppData::DrawNumImage(*g, *pack, String(text), 0, 0, 60, 0, 1, anchor, 0, 0, sign, 100), width)
          << String(text) << " sign " << sign << " anchor " << anchor;
    }
  }
  NewFrame();
  AppData::DrawNumImage(*g, *pack, u"-500", 0, 0, 0, 0, 1, Graphics::kTopLeft, 0, 0, /*sign=*/1, 100);
  // The digit 5 has no picture in this sheet; 0 is red, one pixel left of its cell's middle.
  EXPECT_EQ(Picture(0, 0, 12, 1), Rows{"....R...R..."});
}

// The signs of the game's own number sheets, as a season's bonus beside a facility's name shows them: a plus is a cross
// that fills its cell, not the comma, and a minus a flat bar, not the times sign.
TEST_F(DrawingTest, ABonusShowsItsOwnSignsFromTheRealNumberSheet) {
  const TempPlayerFolder folder;
  AppData& app = AppData::GetInstance();
  const ScopeGuard release([] {
    AppData::DisposeResource(R::Res::NUM);
    AppData::SetResourceManager(R::Res::NUM, nullptr);
    AppData::DestroyInstance();
  });
  app.LoadResource(R::Res::NUM);
  const int cell = AppData::GetNumImageWidth(u"0", R::Res::NUM, R::Num::SEB_NUM_10X10_SEASON_BONUS, 100, 0);
  // Where the sign drawn alone in a clear frame left its ink.
  const auto inkOf = [&](const char16_t* sign) {
    NewFrame();
    AppData::DrawNumImage(*g, *R::Num::Res(), String(sign), R::Num::SEB_NUM_10X10_SEASON_BONUS,
                          R::Num::IMG_NUM_10X10_W, 2, 2, 0, Graphics::kTopLeft, 0, 0, /*sign=*/0, 100);
    const Rows rows = Picture(0, 0, cell + 4, cell + 4);
    int left = cell + 4, right = -1, top = cell + 4, bottom = -1;
    for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
      for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
        if (rows[y][x] == '.') continue;
        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
      }
    }
    return Rect(left, top, right - left + 1, bottom - top + 1);
  };

  const Rect plus = inkOf(u"+");
  EXPECT_GE(plus.Width, cell / 2) << "a plus crosses its cell";
  EXPECT_GE(plus.Height, cell / 2) << "a plus crosses its cell";
  EXPECT_LE(std::abs(plus.Width - plus.Height), 2) << "a plus is as tall as it is wide";
  const Rect minus = inkOf(u"-");
  EXPECT_GE(minus.Width, cell / 2);
  EXPECT_LE(minus.Height, cell / 2) << "a minus is a flat bar";
  EXPECT_LT(minus.Height, minus.Width) << "a minus is a flat bar";
}

// A price drawn with the everyday digits, as under a carried piece's build button, reads as grouped: its comma stands
// apart, with a clear column between it and the digit on each side, where it once hung under their join.
TEST_F(DrawingTest, APricesCommaStandsClearOfTheDigitsOnEitherSide) {
  const TempPlayerFolder folder;
  const ScopeGuard release([] {
    AppData::DisposeResource(R::Res::NUM);
    AppData::SetResourceManager(R::Res::NUM, nullptr);
    AppData::DestroyInstance();
  });
  AppData::GetInstance().LoadResource(R::Res::NUM);
  for (const int scale : {100, 200}) {
    NewFrame();
    const int width = AppData::DrawNumImage(*g, *R::Num::Res(), u"1,0", R::Num::SEB_NUM_8X10, R::Num::IMG_NUM_8X10_B,
                                            4, 2, 0, Graphics::kTopLeft, 0, 0, /*sign=*/0, scale);
    const Rows rows = Picture(0, 0, width + 8, 12 * scale / 100 + 4);
    // The runs of columns with ink, parted by clear ones: the 1, the comma and the 0.
    int runs = 0;
    bool inInk = false;
    for (int x = 0; x < static_cast<int>(rows[0].size()); ++x) {
      const bool ink = std::ranges::any_of(rows, [x](const std::string& row) { return row[x] != '.'; });
      runs += ink && !inInk;
      inInk = ink;
    }
    EXPECT_EQ(runs, 3) << "at " << scale << "%";
  }
}

TEST(DrawingLayoutTest, ColumnsShareTheSpanAndPacksOutsideTheRegistryAreNone) {
  EXPECT_EQ(AppData::GetEvenlyDivisionArea(0, 100, 4, 1, 3), (std::array{34, 64}));
  EXPECT_EQ(AppData::GetEvenlyDivisionArea(0, 100, 4, 0, 1), (std::array{0, 100}));
  EXPECT_EQ(AppData::GetResourceManager(40), nullptr);
  EXPECT_EQ(AppData::GetResourceManager(-1), nullptr);
}

}  // namespace merrow
