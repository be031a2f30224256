#pragma once

namespace merrow {

// How far down from the top of the game view the status bar reaches, in view units, as the bar last laid itself
// out: 0 while there is none.
class StatusBarBand {
 public:
  static int Bottom() { return bottom_; }
  static void SetBottom(int bottom) { bottom_ = bottom; }

 private:
  static inline int bottom_ = 0;
};

}  // namespace merrow
