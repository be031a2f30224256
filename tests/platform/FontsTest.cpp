/*
 * Checks glyph pictures and line widths of the fallback typeface. Drawing and measuring must agree
 * on the advance, and both must give the same results from several threads at once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "platform/Fonts.h"

namespace velmo {
namespace {

const Typeface& Face() { return Fonts::Current().Fallback(); }

TEST(Fonts, EveryCharacterOfTheGamesTextsHasItsOwnGlyph) {
  // A private use character shows what the face draws for one it lacks; a glyph equal to it counts
  // as missing.
  const GlyphBitmap unknown = Face().Rasterize(U'\uE000', 24);
  ASSERT_FALSE(unknown.coverage.empty());
  std::u32string characters = U"Ag¥あ園※↑→↓←⇒∞①②◆○●★☆♪♫♥【】％＋／ＫＯｘ～〜Ⅱ…×";
  for (char32_t kana = U'｡'; kana <= U'ﾟ'; ++kana) characters += kana;
  for (const char32_t c : characters) {
    SCOPED_TRACE(static_cast<int>(c));
    const GlyphBitmap glyph = Face().Rasterize(c, 24);
    ASSERT_FALSE(glyph.coverage.empty());
    EXPECT_NE(glyph.coverage, unknown.coverage);
    EXPECT_GT(std::ranges::max(glyph.coverage), 200);
    EXPECT_EQ(glyph.advance, Face().Advance(c, 24));
    EXPECT_GE(glyph.left, -1);
    EXPECT_LE(glyph.left + glyph.width, glyph.advance + 1);
  }
}

TEST(Fonts, MeasuresLinesByTheirAdvances) {
  EXPECT_EQ(Face().Measure(u"遊園地", 12), 36);
  EXPECT_LT(Face().Measure(u"ｱｲﾃﾑ", 20), 48);
  EXPECT_EQ(Face().Measure(u"a b", 30), Face().Measure(u"a.b", 30));
  // The widest line counts, here two characters of 10, and the control characters add no width.
  EXPECT_EQ(Face().Measure(u"あ\nあい\b\r\nあ", 10), 20);
  // A surrogate pair is measured as one character.
  EXPECT_EQ(Face().Measure(u"\U0001F3A1", 10), 10);
  EXPECT_EQ(Face().Measure(u"abc", 0), 0);
  EXPECT_TRUE(Face().Rasterize(U' ', 12).coverage.empty());
  EXPECT_TRUE(Face().Rasterize(U'a', -3).coverage.empty());
  EXPECT_GT(Face().Measure(u"Welcome", 40, FontStyle::Bold), Face().Measure(u"Welcome", 40));
}

TEST(Fonts, ThreadsAtDifferentSizesDoNotDisturbEachOther) {
  std::vector<std::jthread> threads;
  for (int size = 10; size < 14; ++size) {
    // The expected picture is made before the thread starts, and each jthread joins when the
    // vector goes.
    threads.emplace_back([size, expected = Face().Rasterize(U'園', size).coverage] {
      for (char32_t i = 0; i < 100; ++i) {
        EXPECT_EQ(Face().Advance(U'一' + i, size), size);
        EXPECT_EQ(Face().Rasterize(U'園', size).coverage, expected);
      }
    });
  }
}

}  // namespace
}  // namespace velmo
