#pragma once

#include "screens/research/SubFormGetEvent.h"

namespace merrow {

class SeasonEventData;

// Announces a seasonal event that can be held from now on, with its venues.
class SubFormGetEventSub : public SubFormGetEvent {
 public:
  // Updates before the button appears.
  static constexpr int FIXED_SPAN = 60;

  explicit SubFormGetEventSub(int seasonEventId);
  ~SubFormGetEventSub() override;

  bool Update() override;
  void Draw(Graphics& g) override;
  using SubFormGetEvent::OnTouch;
  bool OnTouch(Key::ID key) override;

 private:
  void Construct() override;

  const SeasonEventData& eventData_;
  int frameCnt_ = 0;
};

}  // namespace merrow
