/*
 * Draws a bar whose fill shows a fraction of its length, with an optional second segment after it.
 * SetImage narrows the sprite to the empty bar, which the base class draws, and Draw then lays the
 * fills from the other cells over it.
 */
#include "ui/widgets/Gauge.h"

#include <cmath>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"

namespace merrow {

void Gauge::SetImage(Ref<Image> image) {
  MySprite::SetImage(std::move(image));
  if (!image_) return;
  // The empty bar takes a cell too: with two fills the picture is cut in three.
  const int cells = KindNum + 1;
  SetUV(0, 0, Divide(width_, isVertical_ ? cells : 1), Divide(height_, isVertical_ ? 1 : cells));
}

// A looping gauge turns 2.25 into 0.25 and 2 into 0, but exactly 1 stays full. Values below 0 are
// kept, and draw no fill.
void Gauge::SetValue(float value) { value_ = value <= 1 ? value : isLoop_ ? value - std::trunc(value) : 1; }

void Gauge::Draw(Graphics& g) {
  MySprite::Draw(g);
  if (!image_ || !IsVisible()) return;
  // A second value at or below the first gives no segment, as just positive lengths are drawn.
  const float difference = std::isnan(defferenceValue_) ? 0 : defferenceValue_ - value_;
  isVertical_ ? DrawVertical(g, difference) : DrawHorizontal(g, difference);
}

// The fill is cropped to its length.
void Gauge::DrawHorizontal(Graphics& g, float difference) {
  const int room = width_ - 2 * MarginSize;
  const int length = ToInt(value_ * room), extra = ToInt(difference * room);
  const int cell = image_->GetHeight() / (KindNum + 1);
  // Aligned right, a fill of 40 in a width of 100 starts at 59.
  const int x = pos_.x + (isAlignLeft_ ? MarginSize : width_ - length - 1);
  if (length > 0) g.DrawScaledImage(image_, x, pos_.y, length, height_, u_ + MarginSize, KindId * cell, length, cell);
  if (extra > 0) {
    g.DrawImage(image_, isAlignLeft_ ? x + length : x - extra, pos_.y, u_ + MarginSize, KindIdDefference * cell, extra,
                height_);
  }
}

// The fill is squeezed to its length.
void Gauge::DrawVertical(Graphics& g, float difference) {
  const int length = ToInt(value_ * (height_ - 2 * MarginSize)), extra = ToInt(difference * height_);
  const int cell = image_->GetWidth() / (KindNum + 1);
  const int y = pos_.y + (isAlignLeft_ ? MarginSize : height_ - length - 1);
  if (length > 0) {
    g.DrawScaledImage(image_, pos_.x, y, width_, length, KindId * cell, v_ + MarginSize, cell, image_->GetHeight() - 2);
  }
  if (extra > 0) g.DrawImage(image_, pos_.x, y + length, KindIdDefference * width_, v_ + MarginSize, width_, extra);
}

}  // namespace merrow
