#pragma once

#include "park/util/Merrow.h"

namespace velmo {
class Offscreen;
}  // namespace velmo

namespace merrow {

// Blurs the offscreen picture that lies behind a screen which asks for it.
class BlurControl {
 public:
  // Null while there is no such picture.
  static BlurControl* GetInstance();
  // Starts afresh on another picture, or with null on none.
  static void ResetInstance(Offscreen* offscreen);

  explicit BlurControl(Offscreen& offscreen);
  ~BlurControl();

  // Once a frame while the screen is at rest.
  void UpdateMainBlur();
  void FinishMainBlur();
  void ForceBlur();
  void SetEnableBlur(bool enable);
  // -1 before the first update, then 1, 2, 3, 3...
  int BlurFrame() const { return blurFrame_; }
  bool CheckMainBlurDraw() const { return blurFrame_ >= 0 && blurFrame_ < kLastFrame; }

  bool IsStopBlurOnCounterMax = false;

 private:
  static constexpr int kLastFrame = 3;

  void Switch(bool on);

  WeakRef<Offscreen> offscreen_;
  int blurFrame_ = -1;
  int viewWidth_ = 0;
  bool enabled_ = true;
  bool shown_ = false;
  bool on_ = false;
};

}  // namespace merrow
