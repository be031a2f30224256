#pragma once

#include "ui/widgets/EditorRect.h"
#include "ui/widgets/ScrollList.h"

namespace merrow {

// The touch logic of an upright bar whose knob selects one of MaxNum positions. Its subclasses draw it.
class BaseScrollBar {
 public:
  BaseScrollBar(int width, int height, int maxNum) : Width(width), Height(height), maxNum_(maxNum) {}
  virtual ~BaseScrollBar() = default;

  int MaxNum() const { return maxNum_; }
  void SetMaxNum(int maxNum);
  // -1 is none.
  int SelectingNum() const { return selectingNum_; }
  void SetSelectingNum(int num);
  // Stops at the ends, and answers whether the selection moved.
  bool AddScroll(int addNum);

  // True when a touch went down on the bar.
  bool OnTouchEvent(const TouchEvent& e);
  // Selects the position nearest to the knob, and answers whether that is a change.
  virtual bool Update();
  // Registers the touch regions, which reach beyond the bar by the margins.
  virtual void Draw(Graphics& g, float x, float y, const Margins& margins);

  int Width;
  int Height;

 protected:
  // The knob's length, and its step.
  int KnobSize() const { return DivideOrZero(Height, maxNum_); }

 private:
  enum class STATE { STAY, DRAG };

  bool OnTouchDown(const TouchEvent& e);
  void OnTouchLost();
  void DragScrollBar(const TouchEvent& e);
  int MaxScrollValue() const { return Height - KnobSize() - 2; }

  int maxNum_;
  int selectingNum_ = -1;
  int scrollValue_ = 0;  // The knob's distance from the top.
  STATE state_ = STATE::STAY;
  editor::Rect touchRectBar_;  // On the screen.
  Margins touchPadding_{8, 8, 8, 8};
};

}  // namespace merrow
