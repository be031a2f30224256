#pragma once

#include "park/util/Merrow.h"
#include "ui/widgets/Colors.h"

namespace velmo {
class Graphics;
}

namespace merrow {

// A small chart of signed values, scaled to the largest. Its bars grow one after the other, and one stands out.
class BarGraph {
 public:
  static constexpr int WIDTH = 184;
  static constexpr int HEIGHT = 47;
  static constexpr int ASCENT = 30;  // From the top of the box to the foot of the upward bars.
  static constexpr int BAR_WIDTH = 12;
  static constexpr int BAR_SPACE = 3;
  static constexpr int BAR_STEP = BAR_WIDTH + BAR_SPACE;
  static constexpr int MAX_UPWARD_BAR_HEIGHT = 27;
  static constexpr int MAX_DOWNWARD_BAR_HEIGHT = 13;

  static constexpr int BG_COLOR = Rgb(164, 199, 187, 192);
  static constexpr int BG_FRAME_COLOR = Rgb(117, 117, 117, 192);
  static constexpr int BASE_LINE_COLOR = Rgb(150, 150, 150, 192);
  static constexpr int UPWARD_BAR_COLOR = Rgb(62, 197, 104, 192);
  static constexpr int DOWNWARD_BAR_COLOR = Rgb(164, 80, 56, 192);
  static constexpr int HIGHLIGHT_BG_COLOR = Rgb(209, 237, 239, 192);
  static constexpr int HIGHLIGHT_UPWARD_BAR_COLOR = Rgb(89, 237, 156, 192);
  static constexpr int HIGHLIGHT_DOWNWARD_BAR_COLOR = Rgb(231, 6, 6, 192);

  explicit BarGraph(Array<int> values = Array<int>::Empty(), int x = 0, int y = 0);

  // The array is shared, not copied. The animation runs on.
  void ChangeValues(Array<int> values);
  void SetHighlightValueIndex(int index) { highlightValueIndex_ = index; }

  // Replays the growing, or skips to its end.
  void ResetFrame() { frame_ = 0; }
  void Flush();
  void Update() { frame_ = (frame_ + 1) % INT32_MAX; }

  void Draw(Graphics& g) const { Draw(g, x_, y_); }
  void Draw(Graphics& g, int x, int y) const;

  // At least 1 for any value but 0.
  int ConvertValueToBarHeight(int value) const;
  // How much of a bar has grown, in percent.
  int CalculateHeightRatioOf(int index) const;

 private:
  static int GetBarAscentOf(int value) { return value < 0 ? ASCENT + 1 : ASCENT; }
  static int GetBarColorOf(int value, bool highlighted);
  static int GetAnchorOf(int value);
  static void DrawBar(Graphics& g, int x, int y, int height, int color, int anchor);

  Array<int> values_;
  int maxValue_ = 0;
  int highlightValueIndex_ = 0;
  int x_, y_;
  int frame_ = 0;
};

}  // namespace merrow
