#pragma once

#include "screens/build/SubFormBuildPopup.h"

namespace merrow {

class FacilityData;

// Celebrates a facility that has just been unlocked, and waits to be dismissed.
class SubFormBuildPopupSub : public SubFormBuildPopup {
 public:
  static constexpr int FIXED_SPAN = 60;

  explicit SubFormBuildPopupSub(int facilityId);

  bool Update() override;
  void Draw(Graphics& g) override;
  bool OnTouch(Key::ID key) override;
  void OnTimeLineEvent(int eventId) override;

 private:
  void FirstUpdate();

  const FacilityData& facility_;
  bool isFixed_ = false;
  bool isFirstUpdated_ = false;
};

}  // namespace merrow
