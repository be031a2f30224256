#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "playtest/Player.h"
#include "playtest/SamplePark.h"
#include "support/TempPlayerFolder.h"
#include "ui/forms/ScreenRegistry.h"

namespace merrow {
namespace {

struct View {
  const char* name;
  const char* language;
  PixelSize size;
};

void PrintTo(const View& view, std::ostream* out) { *out << view.name; }

// What a Japanese line may not open with: stops, commas, closing brackets, the long-vowel mark and small kana.
bool MayNotOpenLine(char16_t c) {
  static constexpr std::u16string_view kMarks = u"。、，．！？」』）ー…ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ";
  return kMarks.find(c) != std::u16string_view::npos;
}

// A text drawn below the one before it, and starting with such a mark, is where a wrapped line opened with it: a text
// to reword, since a line breaks before whatever does not fit. The marks that stand for what is not known yet are a
// text of their own.
std::vector<std::string> LinesOpenedByMarks(const std::vector<Player::DrawnText>& texts) {
  constexpr float kLowerLine = 4;
  constexpr std::u16string_view kUnknown = u"？？？";
  std::vector<std::string> found;
  for (size_t at = 1; at < texts.size(); ++at) {
    const Player::DrawnText &before = texts[at - 1], &text = texts[at];
    if (text.text.IsEmpty() || text.text.View() == kUnknown) continue;
    if (MayNotOpenLine(text.text[0]) && text.y >= before.y + kLowerLine) {
      found.push_back(Concat(before.text, " / ", text.text).ToUtf8());
    }
  }
  return found;
}

class AllScreensTest : public testing::TestWithParam<View> {
 protected:
  TempPlayerFolder folder;
  Player player{{.launch{.language = GetParam().language}, .size = GetParam().size}};
};

// The player fails on a swallowed exception and on Japanese drawn in English. In Japanese, no line of a screen's
// texts, laid out in its own boxes, opens with a stop.
TEST_P(AllScreensTest, EveryScreenOpensDrawsAndCloses) {
  const bool japanese = std::string_view(GetParam().language) == "ja";
  player.NewPark();
  GrowSamplePark(8);
  player.Until(10);
  for (const ScreenEntry& screen : ScreenRegistry::All()) {
    try {
      player.Open(screen.name);
      player.Frames(70);
      if (japanese) {
        for (const std::string& lines : LinesOpenedByMarks(player.Texts())) {
          ADD_FAILURE() << screen.name.ToUtf8() << ": a line opens with a stop: " << lines;
        }
      }
    } catch (const std::exception& error) {
      ADD_FAILURE() << screen.name.ToUtf8() << ": " << error.what();
    }
    player.CloseAll();
    ASSERT_EQ(player.TopFormName(), "GameForm") << screen.name.ToUtf8();
  }
}

INSTANTIATE_TEST_SUITE_P(Views, AllScreensTest,
                         testing::Values(View{"EnglishLandscape", "en", {852, 532}},
                                         View{"EnglishPortrait", "en", {480, 800}},
                                         View{"JapaneseLandscape", "ja", {852, 532}},
                                         View{"JapanesePortrait", "ja", {480, 800}}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace merrow
