#pragma once

#include "screens/park/Control.h"

namespace merrow {

// The telephone at the lower right of the park. It shows how many workers are free and opens the construction screen.
class PhoneButton : public Control {
 public:
  PhoneButton() { Place(); }

  // Whether it wears the "new" badge.
  bool IsNew() const { return isNew_; }
  void SetIsNew(bool isNew) { isNew_ = isNew; }
  // On from the start. The button answers touches either way.
  bool IsButtonEnable() const { return isButtonEnable_; }
  void SetIsButtonEnable(bool isButtonEnable) { isButtonEnable_ = isButtonEnable; }

  Rect GetBounds() const override;
  bool OnTouchEvent(TouchEvent& e) override;

 protected:
  void OnUpdate() override;
  void OnDraw(Graphics& g) override;

 private:
  // Slides in from the right edge, and follows the size of the view.
  void Place();
  void DrawCount(Graphics& g, int x, int y) const;
  void DrawWorker(Graphics& g, int x, int y) const;

  // From the button's corner: where the ringing telephone is drawn, and where its ink ends on the right and has its
  // middle, whichever way it shakes; and the leftmost column of the worker's ink, in every pose.
  static constexpr int kPhoneIconX = 0, kPhoneIconY = 7, kPhoneIconInkRight = 18, kPhoneIconInkMiddle = 13;
  static constexpr int kWorkerInkLeft = 33;

  int frame_ = 0;
  int workerNum_ = 0;
  bool isNew_ = false;
  bool isButtonEnable_ = true;
};

}  // namespace merrow
