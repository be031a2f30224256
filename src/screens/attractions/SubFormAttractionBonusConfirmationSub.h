#pragma once

#include "park/tables/FacilityData.h"
#include "screens/attractions/SubFormAttractionBonusConfirmation.h"

namespace merrow {

// Asks whether the facility is to have this bonus. Its opener grants it, going by the result.
class SubFormAttractionBonusConfirmationSub : public SubFormAttractionBonusConfirmation {
 public:
  enum class Result { Default = -1, Yes = 1 };

  SubFormAttractionBonusConfirmationSub(const FacilityData& facility, FacilityBonusFlags flag);

  bool OnTouch(Key::ID key) override;
  using SubFormAttractionBonusConfirmation::OnTouch;
  void PlaySe(Key::ID key) override;
  using SubFormAttractionBonusConfirmation::PlaySe;
  void OnTimeLineEvent(int eventId) override;

 private:
  void Decide();

  bool canExit_ = false;
};

}  // namespace merrow
