// Drawing a layout, and its typewriter.

#include <algorithm>

#include "framework/app/IApplication.h"
#include "framework/base/JSystem.h"
#include "framework/base/ScopeGuard.h"
#include "framework/graphics/Graphics.h"
#include "framework/text/Language.h"
#include "framework/text/ScopedMatrix.h"
#include "framework/text/TextLayout.h"

namespace velmo {
namespace {

constexpr int kUnit = 1000;  // pos_ counts thousandths
// speed_ is the number of thousandths that pos_ gains in one tick of this length.
constexpr int kTickMillis = 50;
constexpr float kDescenderRoom = 2;
constexpr float kBeyondScreen = 100000;

// Stops at the largest value, since overflowing a signed int is undefined.
void CountUp(int& counter) {
  if (counter != INT32_MAX) ++counter;
}

// At speed 1000, 120 ms give 1000 * 120 / 50 = 2400, which is two whole units. The product is 64
// bits wide, so a long wait does not overflow it, and the clamp holds the result between 0 and the
// full length even if the clock runs backwards.
int PositionAfter(int64_t elapsedMillis, int speed, int length) {
  return static_cast<int>(std::clamp<int64_t>(speed * elapsedMillis / kTickMillis, 0, int64_t{length} * kUnit));
}

// Glyphs scale evenly, so text squeezed vertically by a matrix must be squeezed as much across.
float HorizontalSqueeze(const Graphics& g, const Font& font) {
  if (!g.CheckLocalMatrix()) return 1;
  const auto size = static_cast<float>(font.usedSize_);
  const RectangleF box = g.GetTransRectGUI(0, 0, font.GetWidth(), size);
  return (box.Height() / size) / (box.Width() / font.GetWidth());
}

}  // namespace

void TextLayout::Draw(Graphics& g, float dx, float dy, int scrollV) {
  const float squeeze = HorizontalSqueeze(g, font_);
  const ScopedMatrix squeezed(g, squeeze < 1 ? std::optional(Matrix::Scale(squeeze, 1)) : std::nullopt);
  const ScopedLocalCoordination local(g, dx, dy);
  Graphics::PushAutoTextLayout(false);
  const ScopeGuard popAutoLayout([] { Graphics::PopAutoTextLayout(); });

  // The blocks were built for another scale. A finished text is flushed again after the rebuild so
  // that it stays complete; the test for pos_ > 0 keeps one that has not started from jumping to
  // its end.
  if (g.GetScale() != scaleRatio_) {
    scaleRatio_ = g.GetScale();
    const bool wasEnd = pos_ > 0 && IsEnd();
    Rebuild();
    if (wasEnd) Flush();
  }

  // The blocks carry their final sizes.
  Font::PushLocalizeSetting(false);
  const ScopeGuard popLocalize([] { Font::PopLocalizeSetting(); });
  DrawDebugFrames(g, dx, dy);

  // Read once, so that the guard pops exactly when a clip was pushed. An unbounded height is
  // clipped at the sides only, by a rectangle reaching far above and below.
  const bool clips = overArea_;
  if (clips && height_ == kUnbounded) {
    g.ClipRect(dx, dy - kBeyondScreen, width_, 2 * kBeyondScreen, true);
  } else if (clips) {
    g.ClipRect(dx, dy, width_, height_ + (!Language::Japanese() && height_ > 0 ? kDescenderRoom : 0), true);
  }
  const ScopeGuard popClip([&] {
    if (clips) g.PopClip();
  });

  // The units shown so far are dealt out block by block. With pos_ at 7500 there are 7; if the
  // first block takes 5, the next is offered 2.
  int units = pos_ / kUnit;
  for (const TextBlock& block : textBlocks_) {
    if (units <= 0) break;
    units -= block.Draw(*this, g, dx, dy - static_cast<float>(scrollV), dy, height_, units);
  }
  CountUp(draw_);
}

void TextLayout::DrawDebugFrames(Graphics& g, float dx, float dy) const {
  if (!IsBounded()) return;
  const auto outline = [&](float margin) {
    g.DrawRect2(dx - margin, dy - margin, width_ + 2 * margin, height_ + 2 * margin);
  };
  if (renderRectVisible_) {
    g.SetColor(Graphics::LIME);
    outline(2);
  }
  // Red marks text that autoscaling made smaller than allowed. A textCheckSize_ of 18 flags a 24
  // font drawn at 16, and -1 flags any shrinking at all.
  if (textCheckSize_ == 0 || !autoScale_) return;
  const int drawnSize = GetRenderingFontSize();
  const int leastSize = textCheckSize_ == -1 ? font_.usedSize_ : textCheckSize_;
  if (drawnSize != -1 && drawnSize < leastSize && drawnSize != font_.usedSize_) {
    g.SetColor(Graphics::RED);
    outline(2);
    outline(3);
  }
}

void TextLayout::Frame() {
  const int64_t now = JSystem::CurrentTimeMillis();
  // Zero means not started. Starting one tick in the past lets the first call already show
  // something.
  if (beginTime_ == 0) beginTime_ = now - kTickMillis;
  // A form that is updated twice in one frame is fast-forwarding.
  if (lastAppFrame_ == IApplication::TotalFrames()) timeOffset_ += kTickMillis;
  lastAppFrame_ = IApplication::TotalFrames();
  pos_ = PositionAfter(now + timeOffset_ - beginTime_, speed_, length_);

  for (TextBlock& block : textBlocks_) {
    // The counter runs through twice blink_: a blink_ of 3 counts 0 to 5. Values below 1 are left
    // out, which also avoids a remainder by zero.
    if (block.blink_ >= 1) block.blinkCnt_ = (block.blinkCnt_ + 1) % (2 * block.blink_);
  }
  if (IApplication::commonFramesUpdate_) CountUp(frame_);
}

// The zero in beginTime_ makes the next Frame start the typewriter afresh.
void TextLayout::Reset() { beginTime_ = lastAppFrame_ = timeOffset_ = pos_ = 0; }

// Dates the start back as well, because Frame recomputes pos_ from the clock. Three units at speed
// 700 need 214.3 ms; 215 reach the end, while 214 would give 2996 and show just two.
void TextLayout::Flush() {
  pos_ = length_ * kUnit;
  // Rounded up, or a Frame within the same millisecond would take the last unit back.
  const int64_t duration = Divide(int64_t{pos_} * kTickMillis + speed_ - 1, speed_);
  beginTime_ = JSystem::CurrentTimeMillis() - duration;
}

// An empty text is at its end from the beginning.
bool TextLayout::IsEnd() const { return pos_ == -1 || pos_ >= length_ * kUnit; }

// Languages without short words type half as fast again: 1000 becomes 1500.
void TextLayout::SetSpeed(int speed) { speed_ = Language::IsShortWords() ? speed : speed * 3 / 2; }

// Works from the clock instead of pos_, and before the first Frame assumes one tick, as Frame
// will. A block counts with its full height from its first unit: blocks of 5 and 4 units at y 0
// and 30, in size 24, give 24 at 5 units and 54 at 6.
int TextLayout::GetNextHeight() const {
  const int64_t elapsed = beginTime_ == 0 ? kTickMillis : JSystem::CurrentTimeMillis() - beginTime_;
  int units = PositionAfter(elapsed, speed_, length_) / kUnit;
  int height = 0;
  for (const TextBlock& block : textBlocks_) {
    if (units < 1) break;
    if (block.text_.IsEmpty()) continue;
    height = std::max(height, ToInt(block.y_ + static_cast<float>(block.font_.usedSize_)));
    units -= block.text_.Length();
  }
  return height;
}

// The last block reached sets the result, measured from the left of the first one. Blocks at 10
// and 60, with 25 shown of the second, give 75.
int TextLayout::StringWidth() const {
  int units = pos_ / kUnit;
  int width = 0;
  for (const TextBlock& block : textBlocks_) {
    if (units <= 0) break;
    const TextBlock::Extent shown = block.StringWidth(units);
    width = ToInt(block.x_ + static_cast<float>(shown.width) - textBlocks_[0].x_);
    units -= shown.units;
  }
  return width;
}

}  // namespace velmo
