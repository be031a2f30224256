#pragma once

#include "framework/base/Vocabulary.h"

namespace velmo {

// Asks for a store review once in the life of an installation.
class ReviewManager {
 public:
  enum { STATE_NONE, STATE_START, STATE_SHOW, STATE_FINISH };
  static constexpr int kAtOnce = -1;

  // After so many updates.
  static void Start(int wait);
  // True in the update that shows the form.
  static bool Update();
  static void ChangeState(int state, int frame);
  static void Reset();
  static bool IsFinish();

 private:
  static void Initialize();
  static void Show();

  static inline int state_ = STATE_NONE;
  static inline int frame_ = 0;
  static inline int wait_ = 0;
  static inline bool shown_ = false;
  static inline bool initialized_ = false;
};

}  // namespace velmo
