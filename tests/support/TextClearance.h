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

// Opens a screen with its sample arguments in either language and either way up, lets it settle, and hands each
// picture and text that its next frame draws to `watch`, then calls `check` with the window's size. `prepare` readies
// the park once it is made.
inline void WatchScreenInBothLanguagesAndShapes(const String& screen, int framesToSettle,
                                                const std::function<void(const DrawnBox&)>& watch,
                                                const std::function<void(PixelSize)>& check,
                                                const std::function<void()>& prepare = {}) {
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
      drawnBoxObserver = watch;
      const ScopeGuard stopWatching([] { drawnBoxObserver = nullptr; });
      player.Frames(1);
      drawnBoxObserver = nullptr;
      check(size);
      player.CloseAll();
    }
  }
}

// Checks that a text of a screen stands at least `leastGap` pixels of the game's screen right of every picture that it
// lies beside, and, given `leastGapAfter`, that many left of every picture after it on its line, in either language and
// either way up.
inline void ExpectTextClearOfThePicturesBeside(const String& screen, int framesToSettle, const String& text,
                                               std::optional<float> leastGapAfter = std::nullopt,
                                               const std::function<void()>& prepare = {}) {
  constexpr float kLeastGap = 2;
  std::optional<RectangleF> label;
  std::vector<RectangleF> pictures;
  const auto watch = [&](const DrawnBox& drawn) {
    if (drawn.kind == DrawnBox::Kind::Text && drawn.name == LT(text)) label = drawn.box;
    if (const std::optional<RectangleF> shown = ShownBox(drawn)) pictures.push_back(*shown);
  };
  const auto check = [&](PixelSize size) {
    ASSERT_TRUE(label);
    // What is drawn lands on whole pixels of the window, so a gap may come out a fraction of one short.
    const float perUnit = static_cast<float>(size.width) / static_cast<float>(GameView::GetInstance().GetGameWidth());
    const auto inWholePixels = [&](float gap) { return std::floor(gap * perUnit); };
    EXPECT_GE(GapBeforeLabel(*label, pictures), inWholePixels(kLeastGap));
    if (leastGapAfter) {
      EXPECT_GE(GapAfterLabel(*label, pictures), inWholePixels(*leastGapAfter));
    }
    label.reset();
    pictures.clear();
  };
  WatchScreenInBothLanguagesAndShapes(screen, framesToSettle, watch, check, prepare);
}

}  // namespace merrow
