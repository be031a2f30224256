#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/base/ScopeGuard.h"
#include "framework/graphics/DrawnBoxObserver.h"
#include "framework/graphics/RectangleF.h"
#include "framework/text/WideKana.h"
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
// As below, with the screen opened by `open`.
inline void WatchScreenInBothLanguagesAndShapes(const std::function<void(Player&)>& open, int framesToSettle,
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
      open(player);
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

inline void WatchScreenInBothLanguagesAndShapes(const String& screen, int framesToSettle,
                                                const std::function<void(const DrawnBox&)>& watch,
                                                const std::function<void(PixelSize)>& check,
                                                const std::function<void()>& prepare = {}) {
  WatchScreenInBothLanguagesAndShapes([&](Player& player) { player.Open(screen); }, framesToSettle, watch, check,
                                      prepare);
}

// Checks that the captions of a page's rows of figures, named by their texts, begin at one place, and that the figures
// on their lines end at one place, in either language and either way up. A figure is what a number sheet draws on a
// caption's line after the caption's start.
inline void ExpectFigureRowsInLine(const std::function<void(Player&)>& open, const std::vector<String>& captions,
                                   const std::function<void()>& prepare = {}) {
  constexpr int kOpened = 5;      // Frames after the page's opening.
  constexpr float kSamePlace = 0.5f;  // In the window's pixels.
  std::vector<DrawnBox> drawn;
  const auto watch = [&](const DrawnBox& box) {
    if (box.kind == DrawnBox::Kind::Text || box.kind == DrawnBox::Kind::Picture) drawn.push_back(box);
  };
  const auto check = [&](PixelSize) {
    std::vector<RectangleF> labels;
    for (const String& caption : captions) {
      // A Japanese caption kept in half-width katakana is drawn in full width.
      const String shown = LT(caption), wide = WidenKana(shown);
      const auto label = std::ranges::find_if(drawn, [&](const DrawnBox& box) {
        return box.kind == DrawnBox::Kind::Text && (box.name == shown || box.name == wide);
      });
      ASSERT_NE(label, drawn.end()) << shown.ToUtf8() << " is not drawn";
      labels.push_back(label->box);
    }
    // Each digit belongs to the caption before it whose line's middle is nearest its own, within a line's height.
    const auto middle = [](const RectangleF& box) { return (box.top + box.bottom) / 2; };
    std::vector<std::optional<float>> ends(labels.size());
    std::vector<std::optional<RectangleF>> figures(labels.size());
    for (const DrawnBox& box : drawn) {
      if (box.kind != DrawnBox::Kind::Picture || !box.name.StartsWith(u"num_8x10")) continue;
      std::optional<size_t> nearest;
      for (size_t i = 0; i < labels.size(); ++i) {
        const float apart = std::abs(middle(labels[i]) - middle(box.box));
        const bool onItsLine = box.box.left > labels[i].left && apart < labels[i].bottom - labels[i].top;
        if (onItsLine && (!nearest || apart < std::abs(middle(labels[*nearest]) - middle(box.box)))) nearest = i;
      }
      if (!nearest) continue;
      ends[*nearest] = std::max(ends[*nearest].value_or(box.box.right), box.box.right);
      figures[*nearest] = box.box;
    }
    std::vector<float> starts, figureEnds;
    for (size_t i = 0; i < labels.size(); ++i) {
      ASSERT_TRUE(ends[i]) << LT(captions[i]).ToUtf8() << " has no figure";
      EXPECT_TRUE(labels[i].top < figures[i]->bottom && figures[i]->top < labels[i].bottom)
          << LT(captions[i]).ToUtf8() << " stands off its figure's line";
      starts.push_back(labels[i].left);
      figureEnds.push_back(*ends[i]);
    }
    const auto spread = [](const std::vector<float>& places) {
      const auto [least, most] = std::ranges::minmax(places);
      return most - least;
    };
    EXPECT_LE(spread(starts), kSamePlace) << "the captions begin at different places";
    EXPECT_LE(spread(figureEnds), kSamePlace) << "the figures end at different places";
    drawn.clear();
  };
  WatchScreenInBothLanguagesAndShapes(open, kOpened, watch, check, prepare);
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
