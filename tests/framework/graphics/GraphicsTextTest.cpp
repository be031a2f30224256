/*
 * Draws text and judges it by the ink it leaves, since exact glyph shapes depend on the font. The
 * fixture reads the screen as rows of letters and reduces them to a bounding box, for one colour
 * or for anything not black. The tests compare such boxes with the expected anchors, clips and
 * scales, and use exact screens only where the same text is drawn twice.
 */
#include <algorithm>

#include "framework/text/Font.h"
#include "support/GpuFixture.h"

namespace velmo {
namespace {

using G = Graphics;

class GraphicsTextTest : public GpuFixture {
 protected:
  static Rows Screen() { return Picture(0, 0, kScreenSize, kScreenSize); }

  // The box around the pixels of one ink or, by default, of any.
  static Rectangle InkBounds(char ink = 0) {
    // Starts inside out, so the first inked pixel sets all four sides. Right and bottom lie one
    // past the last pixel, and with no ink the box stays inside out.
    Rectangle box{kScreenSize, kScreenSize, 0, 0};
    const Rows rows = Screen();
    for (int y = 0; y < kScreenSize; ++y) {
      for (int x = 0; x < kScreenSize; ++x) {
        if (ink ? rows[y][x] != ink : rows[y][x] == '.') continue;
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), std::max(box.bottom, y + 1)};
      }
    }
    return box;
  }
};

TEST_F(GraphicsTextTest, TextIsRasterisedAtDeviceSizeInsideItsAnchoredBox) {
  for (const String& text : {String(u"園長"), String(u"HELP")}) {
    NewFrame();
    g->PushFont(36);
    g->DrawString(text, 63, 63, G::kCentered, G::WHITE);
    const Rectangle ink = InkBounds();
    // Left plus right is twice the middle, so 126 stands for a centre at 63.
    EXPECT_NEAR(ink.left + ink.right, 126, 6) << text;
    EXPECT_NEAR(ink.top + ink.bottom, 126, 10) << text;
    EXPECT_GT(ink.Height(), 24) << text;

    NewFrame();
    g->Scale(300);
    // The default size 12 at 300 percent gives the 36 pixels of the first drawing, and 21 * 3 = 63
    // the same middle. Equal widths show that glyphs are made at device size and not stretched.
    g->DrawString(text, 2, 21, G::ANCHOR_MIDDLE, G::WHITE);
    EXPECT_EQ(InkBounds().Width(), ink.Width()) << text;
    EXPECT_EQ(InkBounds().top, ink.top) << text;
  }
}

TEST_F(GraphicsTextTest, QueuedTextLandsAboveItsBracketInsideItsOwnClip) {
  g->BeginGLRender(true);
  g->PushFont(60);
  // The clip is popped before the bracket ends, so queued text has to remember it. The blue fill
  // comes later and covers the same area, yet the white must stay on top, cut to 10..40 by 20..35.
  g->PushClip(10, 20, 30, 15);
  g->DrawString(u"■", 0, 0, G::kTopLeft, G::WHITE);
  g->PopClip();
  g->FillRect(0, 0, 100, 100, G::BLUE);
  g->EndGLRender();
  EXPECT_EQ(InkBounds('W'), (Rectangle{10, 20, 40, 35}));
}

TEST_F(GraphicsTextTest, FadesOutlinesAndShadows) {
  g->PushFont(40);
  g->SetColor(G::WHITE);
  g->DrawString(u"■", 10, 10);
  // Nothing is cleared between the following draws, so each box also contains the earlier ink. The
  // shadow adds one pixel to the right and below, the outline one on every side.
  const Rectangle plain = InkBounds();

  g->DrawStringShadow(u"■", 10, 10, G::RED);
  EXPECT_EQ(InkBounds(), (Rectangle{plain.left, plain.top, plain.right + 1, plain.bottom + 1}));
  g->DrawStringBold(u"■", 10, 10, G::RED);
  EXPECT_EQ(InkBounds(), (Rectangle{plain.left - 1, plain.top - 1, plain.right + 1, plain.bottom + 1}));
  EXPECT_TRUE(PixelIsNear(30, 30, 0xFFFFFF));

  g->SetRenderMode(G::OP_ADD, 128);
  g->DrawString(u"■", 10, 10, G::kTopLeft, G::BLUE);
  // Half blue over the white square keeps 7F of red and green and all of blue.
  EXPECT_TRUE(PixelIsNear(30, 30, 0x7F7FFF));
}

TEST_F(GraphicsTextTest, MarkupColoursJapaneseAndEnglishRuns) {
  const String text = u"<co=255,0,0>園</co>H";
  // The flag is static and shared, so it is set only for this scope.
  const ScopedValue layout(G::autoTextLayout_, true);
  g->PushFont(40);
  g->DrawString(text, 0, 0, G::kTopLeft, G::WHITE);
  EXPECT_GT(InkBounds('R').Width(), 20);
  EXPECT_GT(InkBounds('W').Width(), 10);
  EXPECT_LE(InkBounds('R').right, InkBounds('W').left);
}

TEST_F(GraphicsTextTest, BoxedTextShrinksToItsWidth) {
  g->SetColor(G::WHITE);
  g->PushFont(30);
  // A negative width puts the box to the left of 100, from 40 on. The text shrinks to fit and the
  // width really used is returned, which TextWidth must predict for the same limit.
  const float width = g->DrawText(u"Merrow Hill", 100, 50, -60, G::ANCHOR_LEFT | G::ANCHOR_MIDDLE);
  EXPECT_NEAR(width, 55, 5);
  EXPECT_GE(InkBounds().left, 40);
  EXPECT_LE(InkBounds().right, 100);
  EXPECT_NEAR(g->TextWidth(u"Merrow Hill", 60), width, 1);
  EXPECT_EQ(g->GetFontSize(500, {u"Merrow Hill"}), -1);
  // A limit of 1 stops at size 5 instead of shrinking to nothing, while the roomy 500 above gives
  // -1.
  EXPECT_EQ(g->GetFontSize(1, {u"Merrow Hill"}), 5);
  // The smaller size used for the boxed text must not replace the pushed font.
  EXPECT_EQ(g->font_->usedSize_, 30);
}

// A label under a narrow clip, as a long ticker text is in its window, sends only the glyphs that meet the clip, and
// still shows there the one that does.
TEST_F(GraphicsTextTest, ALabelUnderANarrowClipSendsOnlyTheGlyphsThatMeetIt) {
  constexpr int kLeft = 50, kWidth = 3;
  g->PushFont(16);
  g->ClipRect(kLeft, 0, kWidth, kScreenSize, /*push=*/true);
  // Reset after the setup, so the count covers the label alone.
  Gpu::Current().ResetStats();
  g->DrawString(u"HHHHHHHHHHHHHHHH", 2, 20, G::kTopLeft, G::WHITE);
  g->PopClip();
  const Rectangle ink = InkBounds();
  // Two glyphs at most meet a strip narrower than one.
  EXPECT_GT(Gpu::Current().Stats().triangles, 0);
  // A glyph takes two triangles, so two glyphs make 4, where the whole label of sixteen would need
  // 32.
  EXPECT_LE(Gpu::Current().Stats().triangles, 4);
  EXPECT_GE(ink.left, kLeft);
  EXPECT_LE(ink.right, kLeft + kWidth);
  EXPECT_GT(ink.Height(), 0);
}

TEST_F(GraphicsTextTest, TextSurvivesTheGlyphAtlasGrowingAndFillingUp) {
  g->SetColor(G::WHITE);
  g->DrawString(u"Park", 5, 5);
  const Rows expected = Screen();

  // One huge glyph makes the first atlas start again larger; thirty make it grow to its largest and fill up.
  for (const int hugeGlyphs : {1, 30}) {
    SCOPED_TRACE(hugeGlyphs);
    NewFrame();
    g->DrawString(u"Park", 5, 5, G::kTopLeft, G::WHITE);
    for (int size = 600; size < 600 + hugeGlyphs; ++size) {
      g->PushFont(size);
      // Drawn far to the right, so the strips compared below contain just the small text.
      g->DrawString(u"園", 1000, 0);
      g->PopFont();
    }
    g->DrawString(u"Park", 5, 40, G::kTopLeft, G::WHITE);
    const Rows screen = Screen();
    EXPECT_EQ(Rows(screen.begin(), screen.begin() + 35), Rows(expected.begin(), expected.begin() + 35));
    // The second text stands 35 rows lower than the first, so shifting its strip by 35 must give
    // the same rows. The first was drawn before the atlas changed and the second after, and
    // neither may pick up wrong glyphs.
    EXPECT_EQ(Rows(screen.begin() + 35, screen.begin() + 70), Rows(expected.begin(), expected.begin() + 35));
    // A fresh frame shows that the atlas is still usable once it has grown or filled up.
    NewFrame();
    g->DrawString(u"Park", 5, 5, G::kTopLeft, G::WHITE);
    EXPECT_EQ(Screen(), expected);
  }
}

TEST_F(GraphicsTextTest, TextDrawnIntoAnImageIsReplayedZoomedAndCutToIt) {
  const Ref<Image> image = MakeImage(Rows(20, std::string(20, 'K')));
  // Three squares of size 12 from column 4 would reach column 40, twice the width of the image.
  image->GetGraphics()->DrawString(u"■■■", 4, 4, G::kTopLeft, G::WHITE);
  g->DrawScaledImage(image, 30, 30, 60, 60, 0, 0, 20, 20);
  // At three times the size the text starts at 30 + 4 * 3 = 42, and the ink a little further in.
  // It must stop at the image's right edge, 30 + 60 = 90.
  EXPECT_NEAR(InkBounds().left, 45, 4);
  EXPECT_NEAR(InkBounds().Height(), 30, 6);
  EXPECT_EQ(InkBounds().right, 90);
  // The text was white, but replaying it must not change the colour of the target.
  EXPECT_EQ(g->GetColor(), G::BLACK);
}

}  // namespace
}  // namespace velmo
