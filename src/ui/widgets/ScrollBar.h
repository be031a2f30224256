#pragma once

#include "ui/widgets/BaseScrollBar.h"

namespace merrow {

// A plain bar with a knob.
class ScrollBar : public BaseScrollBar {
 public:
  ScrollBar(int width, int height, int maxNum, const ScrollList::BarColors& colors)
      : BaseScrollBar(width, height, maxNum), Colors(colors) {}

  void Draw(Graphics& g, float x, float y, const Margins& margins) override;

  ScrollList::BarColors Colors;
};

// A bar of numbered segments, of which the selected one stands out.
class TabScrollBar : public BaseScrollBar {
 public:
  struct SegmentColors {
    int frame, background;
  };

  TabScrollBar(int width, int height, int maxNum, SegmentColors plain, SegmentColors selected)
      : BaseScrollBar(width, height, maxNum), Plain(plain), Selected(selected) {}

  bool Update() override;
  void Draw(Graphics& g, float x, float y, const Margins& margins) override;

  SegmentColors Plain;
  SegmentColors Selected;
};

}  // namespace merrow
