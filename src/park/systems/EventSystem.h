#pragma once

#include <array>

#include "park/world/SystemBase.h"

namespace merrow {

// Finds the scripted events whose conditions hold. ParkStepper runs them in the next step.
class EventSystem : public SystemBase {
 public:
  static constexpr int EVENT_CHECK_EVERY_FRAME = 0;
  static constexpr int EVENT_CHECK_END = 1;
  using IdsByCheckType = std::array<List<int>, EVENT_CHECK_END>;

  // Those found by the last check that have not been taken since.
  const IdsByCheckType& ExecutableEventIds() const { return executableEventIds_; }
  void SetExecutableEventIds(IdsByCheckType ids) { executableEventIds_ = std::move(ids); }
  // Removes the first, so that one check never runs an event twice.
  std::optional<int> TakeExecutableEventId();

  void CheckEvents(int checkType);
  static bool CheckEvent(int id);

  void OnCreate() override;
  void OnUpdate(int frameCount) override;

 private:
  IdsByCheckType checkingEventIds_;
  IdsByCheckType executableEventIds_;
  int loopCounter_ = 0;
};

}  // namespace merrow
