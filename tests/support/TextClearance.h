#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/base/ScopeGuard.h"
#include "framework/graphics/DrawnBoxObserver.h"
#include "framework/graphics/RectangleF.h"
#include "park/tables/Data.h"
#include "park/tables/FacilityData.h"
#include "park/util/Format.h"
#include "playtest/Player.h"
#include "support/Overlap.h"
#include "support/TempPlayerFolder.h"
#include "ui/surfaces/GameView.h"

namespace merrow {

// Doubles the upkeep of every facility that has one until it runs to five digits a day, the widest that a page's
// upkeep row has to hold beside its caption.
inline void RaiseEveryUpkeepToFiveDigits() {
  constexpr int kFiveDigits = 10'000;
  for (FacilityData& facility : Data::Facility) {
    if (facility.CalcRegularUpkeep() <= 0) continue;
    while (facility.CalcRegularUpkeep() < kFiveDigits) facility.upkeepRate *= 2;
  }
}

// Opens a screen with its sample arguments in either language and either way up, and checks that a text of it stands at
// least `leastGap` pixels of the game's screen right of every picture that it lies beside, and, given `leastGapAfter`,
// that many left of every picture after it on its line. `prepare` readies the park once it is made.
inline void ExpectTextClearOfThePicturesBeside(const String& screen, int framesToSettle, const String& text,
                                               std::optional<float> leastGapAfter = std::nullopt,
                                               const std::function<void()>& prepare = {}) {
  constexpr float kLeastGap = 2;
  for (const char* language : {"en", "ja"}) {
    TempPlayerFolder folder;
    Player player{{.launch = {.dataDir = folder.Path(), .language = language}}};
    player.NewPark();
    player.Settle();
    if (prepare) prepare();
    for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{500, 800}}) {
      SCOPED_TRACE(std::string(language) + " " + std::to_string(size.width));
      player.Resize(size);
      player.Open(screen);
      player.Frames(framesToSettle);
      std::optional<RectangleF> label;
      std::vector<RectangleF> pictures;
      drawnBoxObserver = [&](const DrawnBox& drawn) {
        if (drawn.kind == DrawnBox::Kind::Text && drawn.name == LT(text)) label = drawn.box;
        if (const std::optional<RectangleF> shown = ShownBox(drawn)) pictures.push_back(*shown);
      };
      const ScopeGuard stopWatching([] { drawnBoxObserver = nullptr; });
      player.Frames(1);
      ASSERT_TRUE(label);
      // What is drawn lands on whole pixels of the window, so a gap may come out a fraction of one short.
      const float perUnit = static_cast<float>(size.width) / static_cast<float>(GameView::GetInstance().GetGameWidth());
      const auto inWholePixels = [&](float gap) { return std::floor(gap * perUnit); };
      EXPECT_GE(GapBeforeLabel(*label, pictures), inWholePixels(kLeastGap));
      if (leastGapAfter) {
        EXPECT_GE(GapAfterLabel(*label, pictures), inWholePixels(*leastGapAfter));
      }
      player.CloseAll();
    }
  }
}

}  // namespace merrow
