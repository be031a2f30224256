#include "ui/layout/OneSize.h"

#include "framework/text/WideKana.h"
#include "support/GpuFixture.h"
#include "support/LanguageFixture.h"

namespace merrow {
namespace {

constexpr int kOwnSize = 12;

class OneSizeTest : public GraphicsFixture {
 protected:
  float WidthAt(int size, const String& words) {
    g->PushFont(size);
    const float width = g->StringWidthF(words);
    g->PopFont();
    return width;
  }

  // The sizes that each caption, in its room, is drawn at in a frame.
  std::vector<int> Frame(OneSize& size, const std::vector<std::pair<String, int>>& captions, int margin = 0) {
    size.BeginFrame();
    std::vector<int> sizes;
    for (const auto& [words, room] : captions) sizes.push_back(size.SizeFor(*g, words, room, margin, kOwnSize));
    return sizes;
  }

  ScopedLanguage language_{"en"};
};

// A caption that fits its room alone keeps its size; one that does not is drawn at the largest size at which it fits,
// in the letters that it is drawn in: a Japanese caption's half-width katakana in full width, and English as it is.
TEST_F(OneSizeTest, ACaptionAloneTakesTheLargestSizeAtWhichItFitsAsDrawn) {
  struct Case {
    const char* language;
    String words;
    String drawn;
  };
  const Case cases[] = {
      {"en", u"Max stock", u"Max stock"},
      {"ja", u"ｷｬﾊﾟｼﾃｨ", u"キャパシティ"},
      {"ja", u"本日のｹﾞｽﾄ", u"本日のゲスト"},
      {"ja", u"在庫", u"在庫"},
  };
  for (const Case& c : cases) {
    language_.Switch(c.language, std::string(c.language) == "ja" ? "JP" : "");
    const float room = WidthAt(kOwnSize, c.drawn) * 3 / 4;
    const int size = OneSize::Fitting(*g, c.words, room, kOwnSize);
    EXPECT_LT(size, kOwnSize) << c.words;
    EXPECT_LE(WidthAt(size, c.drawn), room) << c.words;
    EXPECT_GT(WidthAt(size + 1, c.drawn), room) << c.words;
    EXPECT_EQ(OneSize::Fitting(*g, c.words, WidthAt(kOwnSize, c.drawn), kOwnSize), kOwnSize) << c.words;
  }
}

// From the second frame every caption of the list stands at the size of the one with the least room for its words,
// a margin clear of its box's ends, and the size grows again once that caption is no longer drawn.
TEST_F(OneSizeTest, TheCaptionsOfAListShareTheSizeOfTheTightest) {
  const String shortWords = u"In stock", longWords = u"Max stock";
  const int room = static_cast<int>(WidthAt(kOwnSize, shortWords)) + 4;
  const int longSize = OneSize::Fitting(*g, longWords, static_cast<float>(room), kOwnSize);
  ASSERT_LT(longSize, kOwnSize);

  OneSize size;
  const std::vector<std::pair<String, int>> both = {{shortWords, room}, {longWords, room}};
  const std::vector<int> first = Frame(size, both);
  EXPECT_EQ(first[1], longSize);
  EXPECT_EQ(Frame(size, both), (std::vector{longSize, longSize}));
  EXPECT_EQ(Frame(size, both), (std::vector{longSize, longSize}));

  constexpr int kMargin = 2;
  const int withMargin = OneSize::Fitting(*g, longWords, static_cast<float>(room - 2 * kMargin), kOwnSize);
  ASSERT_LT(withMargin, longSize);
  Frame(size, both, kMargin);
  EXPECT_EQ(Frame(size, both, kMargin), (std::vector{withMargin, withMargin}));

  Frame(size, {{shortWords, room}});
  EXPECT_EQ(Frame(size, {{shortWords, room}}), std::vector{kOwnSize});
}

}  // namespace
}  // namespace merrow
