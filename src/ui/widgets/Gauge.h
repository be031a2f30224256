#pragma once

#include "ui/widgets/MySprite.h"

namespace merrow {

// A bar filled to a fraction. Its picture holds the empty bar and then KindNum fills: stacked for a horizontal gauge,
// side by side for a vertical one.
class Gauge : public MySprite {
 public:
  Gauge(bool isVertical, int kindNum, bool isLoop) : KindNum(kindNum), isVertical_(isVertical), isLoop_(isLoop) {}

  void SetImage(Ref<Image> image) override;
  // Above 1 the gauge is full, or starts over when it loops.
  void SetValue(float value);
  // Where a second segment after the fill ends; NaN for none.
  void SetDefValue(float value) { defferenceValue_ = value; }
  // From the left or the top, else from the other end.
  void SetAlignLeft(bool alignLeft) { isAlignLeft_ = alignLeft; }

  void Draw(Graphics& g) override;

  int KindNum;
  int KindId = 1;
  int KindIdDefference = 1;
  int MarginSize = 0;  // The fill keeps this far from both ends.

 private:
  void DrawHorizontal(Graphics& g, float difference);
  void DrawVertical(Graphics& g, float difference);

  bool isVertical_;
  bool isLoop_;
  bool isAlignLeft_ = true;
  float value_ = 0;
  float defferenceValue_ = kNaN;
};

}  // namespace merrow
