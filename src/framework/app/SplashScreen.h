#pragma once

#include <functional>

#include "framework/base/Vocabulary.h"

namespace velmo {

// The logo shown for three seconds at launch.
class SplashScreen : public Object {
 public:
  static inline std::function<void()> OnFinishedMethod;

  static Ref<SplashScreen> Start();

  // A whole frame.
  void Draw();
  bool IsDisposed() const { return isDisposed_; }

 private:
  int64_t beginTime_ = 0;
  int bkTargetFrameRate_ = 0;
  bool isDisposed_ = false;
};

}  // namespace velmo
