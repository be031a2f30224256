/*
 * Derives the growth of the bars from one frame counter, so no progress is stored per bar. Draw
 * paints the box, the band behind the highlighted bar and the base line, then scales each bar's
 * full height by its growth. ChangeValues sets the values and their scale together, since the
 * heights depend on both.
 */
#include "ui/widgets/BarGraph.h"

#include "framework/data/Graph.h"
#include "framework/graphics/Graphics.h"
#include "park/util/Lib.h"

namespace merrow {
namespace {

// Keeps the divisor above zero and small values low: a largest value of 3 fills 30 percent.
constexpr int kLeastScale = 10;
constexpr int kFirstBarX = 4;
constexpr int kHighlightMargin = 2;

// In frames.
constexpr int kDelayPerBar = 3;
constexpr int kGrowth = 10;
constexpr int kHighlightDelay = 20;
constexpr int kHighlightGrowth = 20;

constexpr int kEdging = 10;
constexpr int kHighlightEdging = 80;

}  // namespace

BarGraph::BarGraph(Array<int> values, int x, int y) : x_(x), y_(y) { ChangeValues(std::move(values)); }

void BarGraph::ChangeValues(Array<int> values) {
  values_ = std::move(values);
  maxValue_ = std::max(Lib::MaxValueIn(values_), kLeastScale);
}

void BarGraph::Flush() {
  const int count = values_.Length();
  // Lies past the end of the slowest bar: with 12 bars the last is done by frame 3 * 11 + 40 = 73
  // at the latest, and this gives 274.
  frame_ = kHighlightDelay + kHighlightGrowth + kDelayPerBar * count * (count + 1) / 2;
}

int BarGraph::ConvertValueToBarHeight(int value) const {
  if (value == 0) return 0;
  const int limit = value > 0 ? MAX_UPWARD_BAR_HEIGHT : MAX_DOWNWARD_BAR_HEIGHT;
  // 64 bits keep the negation and the product from overflowing. With a maximum of 200, a value of
  // 50 is 25 percent, so 25 * 27 / 100 = 6 pixels.
  const int64_t percent = std::abs(int64_t{value}) * 100 / maxValue_;
  return static_cast<int>(std::clamp<int64_t>(percent * limit / 100, 1, limit));
}

int BarGraph::CalculateHeightRatioOf(int index) const {
  // Bar 2 starts at frame 6, or at frame 26 when it is the highlighted one.
  const int frame = frame_ - kDelayPerBar * index;
  if (index != highlightValueIndex_) return Graph::Easing(0, 100, kGrowth, frame, kEdging);
  return Graph::Easing(0, 100, kHighlightGrowth, frame - kHighlightDelay, kHighlightEdging);
}

int BarGraph::GetBarColorOf(int value, bool highlighted) {
  if (value < 0) return highlighted ? HIGHLIGHT_DOWNWARD_BAR_COLOR : DOWNWARD_BAR_COLOR;
  return highlighted ? HIGHLIGHT_UPWARD_BAR_COLOR : UPWARD_BAR_COLOR;
}

int BarGraph::GetAnchorOf(int value) { return value < 0 ? Graphics::ANCHOR_TOP : Graphics::ANCHOR_BOTTOM; }

void BarGraph::DrawBar(Graphics& g, int x, int y, int height, int color, int anchor) {
  g.FillRect(x, anchor == Graphics::ANCHOR_BOTTOM ? y - height : y, BAR_WIDTH, height, color);
}

void BarGraph::Draw(Graphics& g, int x, int y) const {
  Lib::FillBox(g, x, y, WIDTH, HEIGHT, Lib::Colors{BG_FRAME_COLOR, BG_COLOR});
  const auto barX = [x](int index) { return x + kFirstBarX + BAR_STEP * index; };
  g.FillRect(barX(highlightValueIndex_) - kHighlightMargin, y + 1, BAR_WIDTH + 2 * kHighlightMargin, HEIGHT - 2,
             HIGHLIGHT_BG_COLOR);
  const int baseY = y + ASCENT + 1;
  g.DrawLine(x + 1, baseY, x + WIDTH - 1, baseY, /*lineWidth=*/1, BASE_LINE_COLOR);

  for (int i = 0; i < values_.Length(); ++i) {
    const int value = values_[i];
    DrawBar(g, barX(i), y + GetBarAscentOf(value), CalculateHeightRatioOf(i) * ConvertValueToBarHeight(value) / 100,
            GetBarColorOf(value, i == highlightValueIndex_), GetAnchorOf(value));
  }
}

}  // namespace merrow
