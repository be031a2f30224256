#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

class Parts_EventVenuesSub;
class SeasonEventData;

// Announces a seasonal event that can be held from now on, with its venues.
class SubFormGetEventSub : public LayoutForm {
 public:
  // Updates before the button appears.
  static constexpr int FIXED_SPAN = 60;

  explicit SubFormGetEventSub(int seasonEventId);
  ~SubFormGetEventSub() override;

  bool Update() override;
  void Draw(Graphics& g) override;
  using LayoutForm::OnTouch;
  bool OnTouch(Key::ID key) override;

 private:
  Layout Declare() override;
  void Construct() override;

  const SeasonEventData& eventData_;
  Ref<Parts_EventVenuesSub> parts_EventVenues_;
  int frameCnt_ = 0;
  bool buttonVisible_ = false;
};

}  // namespace merrow
