#pragma once

#include "park/world/SystemBase.h"

namespace merrow {

// Sends out the workers who develop land, and times their speed-up.
class WorkerSystem : public SystemBase {
 public:
  static void AddWorker(const List<Location>& locations);

  // Does nothing while one runs.
  static void SpeedUp();
  static bool CanSpeedUp() { return !IsSpeedingUp(); }
  static bool IsSpeedingUp() { return RemainingSpeedUpFrames() >= 0; }
  // In steps; -1 for none.
  static int RemainingSpeedUpFrames();
  static void SetRemainingSpeedUpFrames(int frames);

  void OnUpdate(int frameCount) override;
};

}  // namespace merrow
