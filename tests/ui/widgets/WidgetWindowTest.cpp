#include "ui/widgets/WidgetWindow.h"

#include <vector>

#include "support/GpuFixture.h"
#include "support/LanguageFixture.h"
#include "ui/widgets/SettingBase.h"

namespace merrow {
namespace {

class WidgetWindowTest : public GpuFixture {
 protected:
  // The rows of the screen that hold a pixel that passes the test, of a pixel's red, green and blue.
  template <typename Test>
  static std::vector<bool> RowsWith(Test test) {
    std::vector<bool> rows(kScreenSize, false);
    for (int y = 0; y < kScreenSize; ++y) {
      for (int x = 0; x < kScreenSize && !rows[y]; ++x) {
        const int argb = Pixel(x, y);
        rows[y] = test(argb >> 16 & 0xFF, argb >> 8 & 0xFF, argb & 0xFF);
      }
    }
    return rows;
  }

  ScopedLanguage language_{"en"};
};

// The settings list's explanation of a locked row is pale over a shadow, and has two lines when it tells of the lock:
// they must stand apart, and the shadow must not rise over the letters, which made the lines run together. It edges
// the words on the left as well as on the right, where the pale blue would otherwise meet the panel's blue.
TEST_F(WidgetWindowTest, AShadowedExplanationKeepsItsTwoLinesApartAndItsShadowBelowAndBesideTheWords) {
  const editor::Rect box{0, 0, kScreenSize, SettingBase::WINDOW_EXPLAIN_H};
  WidgetWindow::DrawShadowedLine(*g, u"Hg ly<br>Hg ly", box, 10, Graphics::WHITE, Graphics::BLUE, Graphics::kCentered,
                                 SettingBase::EXPLAIN_LINE_SPACE);

  // On black, white words over a blue shadow: any red is the words', blue without red the shadow's alone.
  const std::vector<bool> inked = RowsWith([](int r, int g, int b) { return r + g + b > 0; });
  const std::vector<bool> words = RowsWith([](int r, int, int) { return r > 0; });
  const std::vector<bool> shadow = RowsWith([](int r, int, int b) { return r == 0 && b > 0; });
  int lines = 0;
  for (int y = 0; y < kScreenSize; ++y) lines += inked[y] && (y == 0 || !inked[y - 1]);
  EXPECT_EQ(lines, 2) << "the two lines, with their shadows, are not two bands with a clear row between them";

  int firstWords = 0;
  while (firstWords < kScreenSize && !words[firstWords]) ++firstWords;
  ASSERT_LT(firstWords, kScreenSize) << "no words were drawn";
  for (int y = 0; y < firstWords; ++y) EXPECT_FALSE(shadow[y]) << "the shadow rises above the words, at row " << y;

  // In every row of the words, the leftmost ink is the shadow's.
  for (int y = firstWords; y < kScreenSize; ++y) {
    if (!words[y]) continue;
    int x = 0;
    while ((Pixel(x, y) & 0xFFFFFF) == 0) ++x;
    EXPECT_EQ(Pixel(x, y) >> 16 & 0xFF, 0) << "the words meet the panel on their left, at row " << y;
  }
}

}  // namespace
}  // namespace merrow
