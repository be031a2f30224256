/*
 * Texts, labels and balloons are drawn on a small screen, and the bounds of each colour are
 * compared with worked-out boxes. Giving every part a colour of its own lets a test tell text,
 * border, frame and tail apart. Square Japanese characters make the sums simple, as each is as
 * wide as the font size. The balloon tests first need InstallSheet, which puts a made-up sheet
 * into the shared resources.
 */
#include "framework/graphics/Offscreen.h"
#include "framework/graphics/Velmolib.h"
#include "framework/text/Balloon.h"
#include "framework/text/TextContents.h"
#include "support/GpuFixture.h"
#include "support/LanguageFixture.h"

namespace velmo {
namespace {

class TextDrawing : public GpuFixture {
 protected:
  void SetUp() override {
    GpuFixture::SetUp();
    NewFrame();
  }

  // The template, the borders, the pictographs and the resources are shared by the whole program,
  // so they would carry over into the next test.
  void TearDown() override {
    Balloon::DisposeTemplate();
    Balloon::SetBorder(kNaN, kNaN, kNaN, kNaN);
    TextLayout::ClearPictographs();
    Velmolib::resource = nullptr;
    GpuFixture::TearDown();
  }

  // The bounds of the pixels that are mostly of this colour; all 0 when there are none.
  static Rectangle Ink(int color) {
    // Comparing the top bit of each channel lets the softened edges of letters count once they are
    // at least half of the colour.
    constexpr int kTopBits = 0x808080;
    std::optional<Rectangle> ink;
    for (int y = 0; y < kScreenSize; ++y) {
      for (int x = 0; x < kScreenSize; ++x) {
        if ((Pixel(x, y) & kTopBits) != (color & kTopBits)) continue;
        // Rows are scanned downwards, so the first match fixes the top for good. Right and bottom
        // lie one past the last pixel.
        const Rectangle r = ink.value_or(Rectangle{x, y, x, y});
        ink = {std::min(r.left, x), r.top, std::max(r.right, x + 1), y + 1};
      }
    }
    return ink.value_or(Rectangle{});
  }

  static testing::AssertionResult InkFills(int color, const Rectangle& box, int slack = 0) {
    const Rectangle ink = Ink(color);
    // The side that is furthest off decides.
    const int off = std::max({std::abs(ink.left - box.left), std::abs(ink.top - box.top),
                              std::abs(ink.right - box.right), std::abs(ink.bottom - box.bottom)});
    if (off <= slack) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "ink at " << ink.left << "," << ink.top << " to " << ink.right << ","
                                       << ink.bottom;
  }

  // The framework's balloon: nine blue slices of 8 x 8 and a yellow tail of 8 x 6.
  static Ref<Seb> InstallSheet() {
    List<uint8_t> data{0xFF, 0, 1, 0, 10, 0, 10};
    for (uint8_t frame = 0; frame < 10; ++frame) {
      const bool tail = frame == 9;
      data.AddRange(Bytes{0, frame, 0, tail, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 8, 0, uint8_t(tail ? 6 : 8), 0});
    }
    const auto sheet = New<Seb>(data.ToArray());
    Velmolib::resource = New<ResourceManager>();
    Velmolib::resource->img = {MakeImage(Rows(8, "BBBBBBBB")), MakeImage(Rows(6, "YYYYYYYY"))};
    // Every slot up to BALLOON holds the same sheet, hence the + 1.
    Velmolib::resource->seb = Array<Ref<Seb>>(Velmolib::BALLOON + 1, sheet);
    sheet->SetResource(Velmolib::resource.Get());
    return sheet;
  }

  ScopedLanguage language_{"ja", "JP"};
};

TEST_F(TextDrawing, JapaneseMarkupLandsInItsCells) {
  TextLayout::AddPictograph(u"tile", InstallSheet(), 0, 0, 0, 2, 0, 100, false);
  g->PushFont(24);
  TextLayout::Draw(*g, u"園<co=ff0000>園</co><pic=tile><br><co=0,255,0>園", 10, 20, Graphics::WHITE, 0, false);
  EXPECT_TRUE(InkFills(Graphics::WHITE, {10, 20, 34, 44}, 2));
  EXPECT_TRUE(InkFills(Graphics::RED, {34, 20, 58, 44}, 2));
  // The tile is 16 high in a line of 24, so it sits (24 - 16) / 2 = 4 below the line's top.
  EXPECT_TRUE(InkFills(Graphics::BLUE, {58, 24, 74, 40}, 1));
  EXPECT_TRUE(InkFills(Graphics::LIME, {10, 44, 34, 68}, 2));
}

TEST_F(TextDrawing, EnglishIsTranslatedWrappedAlignedAndBordered) {
  language_.Switch("en");
  Language::SetTextTable({{u"丘", u"HILL <bo=0000ff><co=ff0000>TALE"}});
  g->PushFont(20);
  TextLayout::Draw(*g, u"<po=r>丘", 20, 10, 80, 60, Graphics::WHITE, 4, 0, false);
  // The text area ends at 20 + 80 = 100, and the right-aligned second line ends there.
  const int left = 100 - g->StringWidth(u"TALE");
  EXPECT_LE(Ink(Graphics::WHITE).bottom, 30);
  EXPECT_TRUE(InkFills(Graphics::RED, {left, 36, 100, 51}, 2));
  const Rectangle letters = Ink(Graphics::RED);
  // The border reaches one pixel beyond the letters on each side.
  EXPECT_TRUE(InkFills(Graphics::BLUE, {letters.left - 1, letters.top - 1, letters.right + 1, letters.bottom + 1}, 1));
}

TEST_F(TextDrawing, TheTypewriterBlinkingAndTheBoxHideText) {
  TextLayout layout(false, true);
  layout.SetFontSize(24);
  layout.SetColor(Graphics::WHITE);
  // Room for two characters across and one and a half lines down.
  layout.SetSize(48, 36);
  layout.SetText(u"<bl=1><co=ff0000>園</co></bl>園園園");
  // A thousand units show one character, here the red one.
  layout.pos_ = 1000;
  layout.Draw(*g, 0, 0);
  EXPECT_TRUE(InkFills(Graphics::RED, {0, 0, 24, 24}, 2));
  EXPECT_EQ(Ink(Graphics::WHITE), Rectangle{});

  NewFrame();
  // Flush shows the rest at once, and the Frame after it brings the blinking text to its hidden
  // phase.
  layout.Flush();
  layout.Frame();
  layout.Draw(*g, 0, 0);
  EXPECT_EQ(Ink(Graphics::RED), Rectangle{});
  // The second line would reach 48 but is cut at the box's 36.
  EXPECT_TRUE(InkFills(Graphics::WHITE, {0, 0, 48, 36}, 2));
}

TEST_F(TextDrawing, ShrunkTextStaysShrunkAtANewScale) {
  TextLayout layout(true, true);
  layout.SetColor(Graphics::WHITE);
  layout.SetSize(36, 12);
  layout.SetText(u"園園園園");
  layout.Flush();
  g->Scale(200);
  layout.Draw(*g, 0, 0);
  // Four characters of 12 need 48 and have 36, so they shrink to 9. Doubled, that is 72 x 18.
  EXPECT_TRUE(InkFills(Graphics::WHITE, {0, 0, 72, 18}, 2));
}

TEST_F(TextDrawing, ALabelShrinksToItsWidth) {
  TextContents label(u"園園", Graphics::WHITE, 30);
  label.WidthMax = 40;
  label.Draw(*g, 0, 0, Graphics::kTopLeft);
  // Two characters of 30 shrink to 20 each to fit in 40, and move down by (30 - 20) / 2 = 5.
  EXPECT_TRUE(InkFills(Graphics::WHITE, {0, 5, 40, 25}, 2));
}

// Four square characters at size 9 make a frame of 48 x 16.
TEST_F(TextDrawing, ABalloonStandsOverItsPointWithOrWithoutTheTemplate) {
  InstallSheet();
  Balloon balloon(u"園園園園", Graphics::WHITE);
  for (const bool useTemplate : {false, true}) {
    if (useTemplate) Balloon::MakeTemplate();
    NewFrame();
    balloon.Draw(*g, 64, 60);
    // The frame is centred over x = 64 within a pixel, and the tail's tip ends at the point's y of
    // 60.
    EXPECT_TRUE(InkFills(Graphics::BLUE, {39, 42, 87, 58})) << useTemplate;
    EXPECT_TRUE(InkFills(Graphics::YELLOW, {59, 54, 67, 60}, 1)) << useTemplate;
    EXPECT_TRUE(InkFills(Graphics::WHITE, {45, 46, 81, 55}, 2)) << useTemplate;
  }
  EXPECT_EQ(balloon.Frame(), 2);
}

// Inside a bracket, where texts wait for its end, a balloon still covers the words of one drawn before it.
TEST_F(TextDrawing, ABalloonOverAnotherHidesItsWords) {
  InstallSheet();
  Balloon under(u"園園園園", Graphics::LIME);
  Balloon over(u"園園園園", Graphics::RED);
  g->BeginGLRender(true);
  under.Draw(*g, 64, 60);
  over.Draw(*g, 64, 66);
  g->EndGLRender();
  // The words under it span 46 to 55 when nothing covers them, so just their top rows may remain.
  const Rectangle shown = Ink(Graphics::LIME);
  EXPECT_GT(shown.Height(), 0);
  EXPECT_LE(shown.bottom, 48);  // the top of the balloon over it
  EXPECT_TRUE(InkFills(Graphics::RED, {45, 52, 81, 61}, 2));
}

TEST_F(TextDrawing, BordersMoveABalloonAndMasksCutOrHideIt) {
  InstallSheet();
  // A new balloon for each case keeps masks and clips from adding up.
  const auto draw = [this](const std::function<void(Balloon&)>& arrange) {
    Balloon balloon(u"園園園園", Graphics::WHITE);
    arrange(balloon);
    NewFrame();
    balloon.Draw(*g, 64, 60);
  };
  draw([](Balloon& b) { b.AddMask(70, 0, 50, 100); });
  // The mask covers the right end over the full height, so the balloon is simply cut at 70.
  EXPECT_TRUE(InkFills(Graphics::BLUE, {39, 42, 70, 58}));
  draw([](Balloon& b) { b.AddMask(70, 0, 50, 50); });
  // This mask ends at y = 50, partway down the frame, so the balloon is hidden altogether.
  EXPECT_EQ(Ink(Graphics::BLUE), Rectangle{});
  draw([](Balloon& b) { b.SetClip(50, 0, 100, 100); });
  EXPECT_TRUE(InkFills(Graphics::BLUE, {50, 42, 87, 58}));
  draw([](Balloon& b) { b.SetWidthMax(24); });
  // The frame adds 12 to the text's width: 24 + 12 = 36.
  EXPECT_EQ(Ink(Graphics::BLUE).Width(), 36);
  draw([](Balloon&) { Balloon::SetBorder(50, kNaN, kNaN, 50); });
  // The left border pushes the frame from 39 to 50 and the bottom one lifts it from 58 to 50. NaN
  // leaves a side free.
  EXPECT_TRUE(InkFills(Graphics::BLUE, {50, 34, 98, 50}));
}

}  // namespace
}  // namespace velmo
