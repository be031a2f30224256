#pragma once

#include "screens/title/SubFormEnding.h"

namespace merrow {

// The ending, with its own music, fireworks and cheers. The player may leave after a while.
class SubFormEndingSub : public SubFormEnding {
 public:
  // In updates.
  static constexpr int FIXED_SPAN = 150;
  static constexpr int FIREWORKS_MAX_INTERVAL = 150;
  static constexpr int CHEER_MIN_INTERVAL = 450;
  static constexpr int CHEER_RANDOM_INTERVAL = 450;

  bool Update() override;
  void Draw(Graphics& g) override;
  bool OnTouch(Key::ID key) override;
  using SubFormEnding::OnTouch;
  void OnFinish() override;

 private:
  void FirstUpdate();
  void UpdateFirework(int index);
  void UpdateCheer();

  bool isFirstUpdated_ = false;
  bool isFixed_ = false;  // It may be left.
  int prevBgmId_ = -1;
  int frameCnt_ = 0;
  std::array<int, kFireworks> fireworkCnts_{};  // One bursts from FIREWORKS_MAX_INTERVAL on; 0 is not started.
  int cheerCnt_ = 0;
};

}  // namespace merrow
