/*
 * Paints the profiler's log as a translucent table: a header line, then one row for each entry of
 * logs_, scaled down until it fits the height. Recording and the running record's timer are halted
 * first, and scope guards restore them and the font even if drawing throws. Column positions
 * depend on the pushed font, so the font is set before anything is measured.
 */
#include <algorithm>

#include "framework/app/IApplication.h"
#include "framework/base/JRuntime.h"
#include "framework/base/Numeric.h"
#include "framework/base/Profiler.h"
#include "framework/base/ScopeGuard.h"
#include "framework/graphics/Graphics.h"

namespace velmo {
namespace {

// At a scale of 1.
constexpr int kRowHeight = 10;
constexpr int kFontSize = 9;
// In pixels, at any scale.
constexpr int kLeftMargin = 10;
constexpr int kColumnGap = 30;

constexpr int kRecordingGrey = 255;
constexpr int kStoppedGrey = 230;

int RowColor(const Array<String>& row, bool recording) {
  // In the third mode, Flat, top-level rows fall through to grey like the others.
  const bool topLevel = row[Profiler::kIndent].IsEmpty();
  if (topLevel && Profiler::Mode() == Profiler::Modes::Normal) return Graphics::GetColorOfRGB(0, 255, 255);
  if (topLevel && Profiler::Mode() == Profiler::Modes::Unit) return Graphics::GetColorOfRGB(255, 255, 0);
  const int grey = recording ? kRecordingGrey : kStoppedGrey;
  return Graphics::GetColorOfRGB(grey, grey, grey);
}

// Measures in the current font. With a width of 300, a sample time 50 wide and labels up to 100,
// the column starts at 130; labels of 280 are capped at 220, so it starts at 250 and the time
// still fits.
int ValueColumnX(Graphics& g, int width) {
  int widestLabel = 0;
  for (const Array<String>& row : Profiler::Logs()) {
    widestLabel = std::max<int>(widestLabel, g.StringWidth(row[Profiler::kLabel]));
  }
  return std::min<int>(widestLabel, width - g.StringWidth(u"000.00 ms") - kColumnGap) + kColumnGap;
}

void DrawHeader(Graphics& g, int right, int top, bool recording) {
  // Indexed by the mode's ordinal, so the order must follow Profiler::Modes.
  static constexpr std::u16string_view kModeNames[] = {u"Normal", u"Unit", u"Flat"};
  g.SetColor(255, 128, 255);
  g.DrawString(Concat(kModeNames[Ordinal(Profiler::Mode())], recording ? "" : " [stop]"), kLeftMargin, top);

  JRuntime& runtime = JRuntime::GetRuntime();
  g.SetColor(255, 255, 255);
  g.DrawString(Concat(runtime.FreeMemory() / 1024, u'/', runtime.TotalMemory() / 1024, u" kb"), right, top,
               Graphics::ANCHOR_RIGHT);
}

}  // namespace

void Profiler::Draw(Graphics& g, int x, int y, int width, int height) {
  // Drawing the table is charged to nobody.
  const Ref<Record> paused = !stacks_.IsEmpty() && stacks_.Last()->timer_.IsRunning() ? stacks_.Last() : nullptr;
  if (paused) paused->timer_.Stop();
  // The old value is kept, as the header and the row colours still show whether recording was on.
  const bool recording = std::exchange(enabled_, false);
  const ScopeGuard resume([&] {
    enabled_ = recording;
    if (paused) paused->timer_.Start();
  });

  g.SetColor(0, 0, 0, 128);
  g.FillRect(x, y, width, height);

  // The extra row is the header's, and it keeps the divisor above zero when the log is empty. 39
  // entries in a height of 400 give a scale of 1.
  const float fittingScale = static_cast<float>(height) / static_cast<float>((logs_.Length() + 1) * kRowHeight);
  const float scale = std::min(fittingScale, IApplication::GetScaleRatio(false) / 100);
  const int fontSize = ToInt(scale * kFontSize);
  const int gap = ToInt(scale);
  g.PushFont(fontSize);
  const ScopeGuard popFont([&] { g.PopFont(); });

  const int valueX = ValueColumnX(g, width);
  DrawHeader(g, x + width, y + 1, recording);
  for (int i = 0; i < logs_.Length(); ++i) {
    const int rowY = y + 1 + (i + 1) * (fontSize + gap);
    if (i % 2 == 0) {
      g.SetColor(0, 0, 0, 64);
      // The band takes half a gap on either side: font 18 and gap 2 make it 20 high, exactly one
      // row step.
      g.FillRect(x, rowY - gap / 2, width, fontSize + 2 * (gap / 2));
    }
    g.SetColor(RowColor(logs_[i], recording));
    g.DrawString(logs_[i][kLabel], kLeftMargin, rowY);
    g.DrawString(logs_[i][kTimeWithUnit], valueX, rowY);
  }
}

}  // namespace velmo
