/*
 * Draws a chart in layers: background and grid, the scales of the series, the series themselves
 * and last the selected column. For the keys it works with KeyFocus: Draw offers the chart's
 * rectangle to it, and once the chart is focused KeyFocus passes itself in through SetKeyFocus.
 * Update then selects the first column, and OnClick moves the selection or gives the keys back.
 */
#include "ui/widgets/GraphManager.h"

#include <cmath>
#include <numbers>

#include "R/FormEditor.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "park/state/Res.h"
#include "park/util/Format.h"
#include "ui/widgets/KeyFocus.h"

namespace merrow {

void MyGraphData::SetValues(Array<int> values) {
  Values = std::move(values);
  // A maximum that has been set, or worked out by an earlier call, is kept. The search starts at
  // 0, so values that are all negative give a maximum of 0.
  if (MaxValue != -1) return;
  MaxValue = 0;
  for (int value : Values) MaxValue = std::max(MaxValue, value);
}

float MyGraphData::GetValue(int index) const {
  // Integers win over floats where both have the index. An index outside both arrays counts as 0,
  // so a series may be shorter than the chart.
  if (Values && index >= 0 && index < Values.Length()) return Values[index];
  return fValues && index >= 0 && index < fValues.Length() ? fValues[index] : 0;
}

void GraphManager::SetKeyFocus(KeyFocus* keyFocus) { keyFocus_ = keyFocus; }

bool GraphManager::Update() {
  if (!keyFocus_ || SelectingId != -1) return false;
  SelectingId = FirstSelectId;
  return true;
}

int GraphManager::OnClick(Key::ID key) {
  if (!keyFocus_ || !Key::IsDirection(key)) return -1;
  if (Key::IsSideways(key)) {
    // Wraps at both ends: with 5 columns, left from 0 gives 4 and right from 4 gives 0.
    const int column = SelectingId + (key == Key::ID::LEFT ? -1 : 1);
    return SelectingId = column < 0 ? GraphHorizontalNum - 1 : column >= GraphHorizontalNum ? 0 : column;
  }
  // Clearing IsKeyFocus as well stops KeyFocus from handing itself over again at its next update.
  keyFocus_ = nullptr;
  IsKeyFocus = false;
  return SelectingId = -1;
}

void GraphManager::Draw(Graphics& g, float x, float y, int frameCounter, KeyFocus* keyFocus) {
  if (keyFocus) {
    // The origin is added because the focus rectangles are compared with each other and with the
    // view, not within the caller's origin.
    keyFocus->Collect({.bounds = {ToInt(g.GetOriginX() + x), ToInt(g.GetOriginY() + y), Width, Height},
                       .uId_ = Uid,
                       .graphManager_ = this});
  }
  DrawGrid(g, x, y);
  // All scales come first, so that no scale line crosses a series drawn before it.
  for (const MyGraphData& series : ListGraphData) DrawScale(g, series, x, y);
  for (const MyGraphData& series : ListGraphData) {
    // Equal limits would divide by zero in DrawSeries.
    if (series.IsVisible && series.MaxValue != series.MinValue) DrawSeries(g, series, x, y);
  }
  if (IsEnableSelect && SelectingId != -1) DrawSelection(g, x, y, frameCounter);
}

void GraphManager::DrawGrid(Graphics& g, float x, float y) const {
  g.FillRect(x, y, Width, Height, ColorBg);
  if (IsVisibleFrameLine) g.DrawRect(x, y, Width, Height, ColorFrameLine);
  if (!IsVisibleSplitLine) return;
  g.SetColor(ColorSplitLine);
  // n lines make n + 1 equal parts: 3 lines in a height of 100 lie at 25, 50 and 75.
  for (int i = 1; i <= SplitLineNum; ++i) {
    const float lineY = y + Height * i / (SplitLineNum + 1);
    g.DrawLine(x, lineY, x + Width, lineY);
  }
  for (int i = 1; i <= SplitLineNumYoko; ++i) {
    const float lineX = x + Width * i / (SplitLineNumYoko + 1);
    g.DrawLine(lineX, y, lineX, y + Height);
  }
}

void GraphManager::DrawScale(Graphics& g, const MyGraphData& series, float x, float y) const {
  const bool downward = series.IsMaxValueTopY;
  const int top = downward ? series.MaxValue : series.MinValue;
  const int bottom = downward ? series.MinValue : series.MaxValue;
  // At least 1, or the loop below would never advance.
  const int step = std::max(1, series.ScaleValue);
  DrawGraphComponentScale(g, series, top, x, y);
  // Marks lie on multiples of the step, with the two limits drawn apart from them. From 0 to 95 by
  // 20 in a height of 100, the loop starts at 80, whose rise of 84 puts it 16 below the top.
  for (int value = top / step * step; downward ? value > bottom : value < bottom; value += downward ? -step : step) {
    // Skips marks that would repeat a limit or fall outside. With equal limits it skips
    // everything, which also keeps the division below from being by zero.
    if (value <= series.MinValue || value >= series.MaxValue) continue;
    const int rise = (value - series.MinValue) * Height / (series.MaxValue - series.MinValue);
    DrawGraphComponentScale(g, series, value, x, y + (downward ? Height - rise : rise));
  }
  DrawGraphComponentScale(g, series, bottom, x, y + Height);
}

void GraphManager::DrawGraphComponentScale(Graphics& g, const MyGraphData& series, int value, float leftX,
                                           float lineY) const {
  if (series.IsDispScaleLine) g.DrawLine(leftX, lineY, leftX + Width - 1, lineY, 1, ColorScaleLine);
  if (series.ScaleTextPlace == MyGraphData::SCALE_TEXT_PLACE::None) return;
  const bool left = series.ScaleTextPlace == MyGraphData::SCALE_TEXT_PLACE::Left;
  g.PushFont(FontSizeScale);
  ScopeGuard popFont([&] { g.PopFont(); });
  g.DrawString(Comma(value), left ? leftX - 2 : leftX + Width + 2, lineY,
               Graphics::ANCHOR_MIDDLE | (left ? Graphics::ANCHOR_RIGHT : Graphics::ANCHOR_LEFT), ColorScaleText);
}

void GraphManager::DrawSeries(Graphics& g, const MyGraphData& series, float x, float y) const {
  constexpr int kDot = 4;
  const float bottom = y + Height;
  float previousY = 0;
  for (int i = 0; i < GraphHorizontalNum; ++i) {
    const float middle = x + ColumnWidth() / 2 + i * ColumnWidth();
    // Values below the minimum are drawn at it; those above the maximum are not held back. With
    // limits 0 and 50 and a height of 100, a value of 20 rises 40.
    const float rise =
        std::max(0.0f, (series.GetValue(i) - series.MinValue) * Height / (series.MaxValue - series.MinValue));
    const float pointY = series.IsMaxValueTopY ? bottom - rise : y + rise;
    if (series.DispType == MyGraphData::DISP_TYPE::Line) {
      g.FillRect(middle - kDot / 2, pointY - kDot / 2, kDot, kDot, series.ColorLine);
      // Joins this point to the one in the column before, so the first column has just its dot.
      if (i > 0) g.DrawLine(middle, pointY, middle - ColumnWidth(), previousY, 2, series.ColorLine);
    } else if (pointY < bottom) {
      g.FillRect(middle - series.Width / 2, pointY, series.Width, bottom - pointY, series.ColorFill);
      g.DrawRect(middle - series.Width / 2, pointY, series.Width, bottom - pointY, series.ColorLine);
    }
    previousY = pointY;
  }
}

void GraphManager::DrawSelection(Graphics& g, float x, float y, int frameCounter) const {
  const float left = x + ColumnWidth() * SelectingId;
  g.FillRect(left, y, ColumnWidth(), Height, ColorSelect);
  const Ref<Image> hand = Res::GetImage(R::FormEditor::IMG_FINGER_DOWN);
  // Swings between 4 above and 4 below in a cycle of 12 frames, starting at the top.
  const auto bob = static_cast<float>(-4 * std::cos(frameCounter * std::numbers::pi / 6));
  g.DrawImage(hand, left + (ColumnWidth() - hand->GetWidth()) / 2, y - hand->GetHeight() + bob);
}

}  // namespace merrow
