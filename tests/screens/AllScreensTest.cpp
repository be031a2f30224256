#include <gtest/gtest.h>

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

class AllScreensTest : public testing::TestWithParam<View> {
 protected:
  TempPlayerFolder folder;
  Player player{{.launch{.language = GetParam().language}, .size = GetParam().size}};
};

// The player fails on a swallowed exception and on Japanese drawn in English.
TEST_P(AllScreensTest, EveryScreenOpensDrawsAndCloses) {
  player.NewPark();
  GrowSamplePark(8);
  player.Until(10);
  for (const ScreenEntry& screen : ScreenRegistry::All()) {
    try {
      player.Open(screen.name);
      player.Frames(70);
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
